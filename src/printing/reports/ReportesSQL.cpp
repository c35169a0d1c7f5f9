#include "ReportesSQL.h"

#include "ComodinesSQL.h"
#include "Conexiones.h"
#include "Dialecto.h"
#include "Dialogos.h"
#include "Esquema.h"
#include "GrabacionRegistro.h"
#include "LecturaSegura.h"
#include "Recordset.h"
#include "RutinasBaseDatos.h"
#include "clsConexion.h"

namespace ReportesSQL {

namespace {
// What a statement of a line may hold.
constexpr int kLargoSentencia = 4000;

// A report's rows, told apart by their order under their owner and number; the columns of a
// row as FilasHijas holds it.
enum ColumnaReporte : qsizetype {
    kReporteOrden,
    kReporteTitulo,
    kReporteConcepto,
    kReporteSql1,
    kReporteSql2
};

FilasHijas filasDeReporte()
{
    using Tipo = FilasHijas::Tipo;
    return FilasHijas(
        QStringLiteral("REPORTESSQL"),
        {{QStringLiteral("USUARIO"), Tipo::Texto}, {QStringLiteral("REPORTE"), Tipo::Entero}},
        {{QStringLiteral("ORDEN"), Tipo::Entero}},
        {{QStringLiteral("TITULO")},
         {QStringLiteral("CONCEPTO")},
         {QStringLiteral("SQL1")},
         {QStringLiteral("SQL2")}});
}

// The report as the warning of another workstation's change names it.
QString nombreReporte(const QString &usuario, int numero)
{
    return QStringLiteral("el Reporte SQL ") +
           (numero == 0 ? QStringLiteral("nuevo") : QString::number(numero)) +
           QStringLiteral(" del Usuario ") + usuario;
}

// How many rows the report has now, held until the save ends (PostgreSQL does not lock the
// rows of an aggregate, so they are counted here); nothing when the read failed (reported, so
// that the save rolls back).
std::optional<int> filasDelReporteAhora(clsConexion &cn, const QString &usuario, int numero,
                                        const QString &titulo)
{
    Recordset rst;
    RutinasBaseDatos::LeoEnGrabacion(
        rst,
        QStringLiteral("SELECT ORDEN FROM REPORTESSQL WHERE USUARIO=? AND REPORTE=?") +
            Dialecto::Bloqueando(cn.TipoDeBase),
        {usuario, numero}, cn, titulo);
    if (cn.Fallo())
        return std::nullopt;
    int filas = 0;
    for (; !rst.Eof(); rst.MoveNext())
        ++filas;
    return filas;
}
void describoTablas()
{
    using Esquema::De;
    using Esquema::Texto;
    Esquema::Registro({{QStringLiteral("REPORTESSQL"),
                        {Texto("USUARIO", 8), De("REPORTE", Esquema::Tipo::Entero),
                         De("ORDEN", Esquema::Tipo::Entero), Texto("TITULO", 60),
                         Texto("CONCEPTO", kLargoConcepto), Texto("SQL1", kLargoSentencia),
                         Texto("SQL2", kLargoSentencia)},
                        Esquema::Nombres({"USUARIO", "REPORTE", "ORDEN"}),
                        {}}});
}

} // namespace

void RegistroTablas()
{
    Esquema::RegistroDiferido(&describoTablas);
}

bool Leo(const QString &usuario, int numero, Reporte &reporte)
{
    FilasHijas filas = filasDeReporte();
    if (!filas.Leo(Gestion(), {usuario, numero}) || filas.Leidas().isEmpty())
        return false;
    reporte = Reporte();
    reporte.usuario = usuario.trimmed();
    reporte.numero = numero;
    reporte.leidas = filas.Leidas();
    reporte.titulo = reporte.leidas.constFirst().value(kReporteTitulo).toString();
    for (const FilasHijas::Fila &f : std::as_const(reporte.leidas)) {
        if (reporte.cantidad == kLineas)
            break;
        reporte.lineas[std::size_t(reporte.cantidad++)] = {f.value(kReporteConcepto).toString(),
                                                           f.value(kReporteSql1).toString(),
                                                           f.value(kReporteSql2).toString()};
    }
    return true;
}

bool Grabo(Reporte &reporte, bool *releer)
{
    if (releer != nullptr)
        *releer = false;
    clsConexion &cn = Gestion();
    const QString titulo = QStringLiteral("Grabando Reporte SQL");
    GrabacionRegistro grabacion(cn, nombreReporte(reporte.usuario, reporte.numero), titulo);
    if (!grabacion.Iniciada())
        return false;
    FilasHijas filas = filasDeReporte();
    int numero = reporte.numero;
    bool bien = true;
    if (numero == 0) {
        bien = RutinasBaseDatos::SostengoTablas(cn, {QStringLiteral("REPORTESSQL")}, titulo);
        if (bien) {
            Recordset rst;
            RutinasBaseDatos::LeoEnGrabacion(
                rst,
                QStringLiteral("SELECT MAX(REPORTE) AS ULTIMO FROM REPORTESSQL WHERE USUARIO=?"),
                {reporte.usuario}, cn, titulo);
            bien = !cn.Fallo();
            numero = (rst.Eof() ? 0 : rst.Fields(QStringLiteral("ULTIMO")).toInt()) + 1;
        }
    } else {
        filas.Supongo(reporte.leidas);
        // A report another workstation deleted after this one read it is not made again from
        // what this one shows.
        const std::optional<int> hay = filasDelReporteAhora(cn, reporte.usuario, numero, titulo);
        bien = hay.has_value();
        if (bien && *hay == 0 && !reporte.leidas.isEmpty()) {
            GrabacionRegistro::AvisoCambioAjeno(cn, titulo, QStringLiteral("REPORTESSQL"));
            bien = false;
        }
    }
    QList<FilasHijas::Fila> nuevas;
    int orden = 0;
    for (int i = 0; i < reporte.cantidad; ++i) {
        const Linea &l = reporte.lineas[std::size_t(i)];
        if (!l.concepto.trimmed().isEmpty())
            nuevas.append(FilasHijas::Fila{++orden, reporte.titulo, l.concepto.left(kLargoConcepto),
                                           l.sql1, l.sql2});
    }
    bien = bien && filas.Grabo(cn, {reporte.usuario, numero}, nuevas, titulo);
    const GrabacionRegistro::Resultado resultado = grabacion.Termino(bien);
    if (releer != nullptr)
        *releer = resultado.releer();
    if (!resultado)
        return false;
    reporte.numero = numero;
    reporte.leidas = filas.Leidas();
    return true;
}

bool Elimino(const Reporte &reporte)
{
    clsConexion &cn = Gestion();
    const QString titulo = QStringLiteral("Eliminando Reporte SQL");
    GrabacionRegistro grabacion(cn, nombreReporte(reporte.usuario, reporte.numero), titulo);
    if (!grabacion.Iniciada())
        return false;
    const std::optional<int> antes =
        filasDelReporteAhora(cn, reporte.usuario, reporte.numero, titulo);
    if (antes == 0) {
        grabacion.Termino(false);
        Dialogos::MsgBox(Inexistente(reporte.usuario, reporte.numero), Dialogos::Icono::Exclamacion,
                         titulo);
        return false;
    }
    FilasHijas filas = filasDeReporte();
    filas.Supongo(reporte.leidas);
    bool bien = antes.has_value() && filas.Grabo(cn, {reporte.usuario, reporte.numero}, {}, titulo);
    // A line another workstation added meanwhile would be left alone, the rest of its report
    // gone: the report is deleted whole or not at all.
    if (bien) {
        const std::optional<int> quedan =
            filasDelReporteAhora(cn, reporte.usuario, reporte.numero, titulo);
        bien = quedan == 0;
        if (quedan > 0)
            GrabacionRegistro::AvisoCambioAjeno(cn, titulo, QStringLiteral("REPORTESSQL"));
    }
    return static_cast<bool>(grabacion.Termino(bien));
}

QString Inexistente(const QString &usuario, int numero)
{
    return QStringLiteral("Reporte SQL ") + QString::number(numero) +
           QStringLiteral(" del Usuario ") + usuario + QStringLiteral(" Inexistente.");
}

bool SeEjecuta(const QString &sentencia)
{
    const QString s = sentencia.trimmed();
    return !s.isEmpty() && !s.startsWith(QLatin1Char(';'));
}

std::optional<double> Ejecuto(const QString &sentencia, const QDate &desde, const QDate &hasta,
                              int decimales, QString &error)
{
    error.clear();
    QString s = sentencia.trimmed();
    if (s.startsWith(QLatin1String("{#"))) {
        // The predefined sentences are the program's own text: written once, they take the
        // engine's dialect (PostgreSQL rounds no double) as the program's statements do, where
        // what the user wrote runs as written.
        s = ComodinesSQL::ResuelvoReferencia(s, decimales);
        if (s.isEmpty())
            return std::nullopt;
        s = Dialecto::ConvertirSQL(Gestion().TipoDeBase, s);
    }
    s = ComodinesSQL::Sustituyo(s, ComodinesSQL::Destino::Sentencia, desde, hasta,
                                QDate::currentDate());
    Recordset rst;
    if (LecturaSegura::AbroSoloLectura(rst, s, Gestion(), error) != 1 || rst.FieldCount() == 0)
        return std::nullopt;
    return rst.Fields(0).toDouble();
}

} // namespace ReportesSQL
