#include "RutinasDorselNumeracion.h"

#include "Conexiones.h"
#include "DatosGenerales.h"
#include "Dialecto.h"
#include "Dialogos.h"
#include "EmpresaActual.h"
#include "ErrorBaseDatos.h"
#include "Recordset.h"
#include "RutinasBaseDatos.h"
#include "RutinasGeneralesDatosGenerales.h"
#include "TablasFilas.h"
#include "ValoresEstacion.h"

#include <cstdlib>
#include <optional>

QString LetraRemito;
QString LetraEmpresa;

namespace {

using RutinasBaseDatos::ValorTexto;

constexpr qint64 kUltimoNumero = 99999999;
// A write that fails for a reason other than another workstation's change is tried again a
// few times (the row may have been inserted by another workstation meanwhile), then given up.
constexpr int kIntentosPorFallo = 3;
constexpr qint16 kCursorActualizable = 2;

QString ochoCifrasNumero(qint64 valor)
{
    return QStringLiteral("%1").arg(valor, 8, 10, QLatin1Char('0')).right(8);
}

qint64 valorNumeracion(const QString &texto)
{
    return texto.trimmed().toLongLong();
}

QString casillaNumeracion(const QString &funcion, int casilla)
{
    return RutinasPemrin::CompletoEspacios(funcion, 100).mid(8 * (casilla - 1), 8);
}

QString conCasilla(const QString &funcion, int casilla, const QString &numero)
{
    QString f = RutinasPemrin::CompletoEspacios(funcion, 100);
    f.replace(8 * (casilla - 1), 8, numero);
    return Dialecto::SinBlancosFinales(f);
}

bool existe(const QString &clave)
{
    Recordset rst;
    return RutinasBaseDatos::AbroRecordset(rst,
                                           QStringLiteral("SELECT CLAVE FROM TABLAS WHERE CLAVE=?"),
                                           {ValorTexto(clave.trimmed())}, Gestion().TipoDeCursor,
                                           Gestion().UbicacionCursor, Gestion()) != 0;
}

// The numbering row, open to be written back: its key and the record of its counters.
bool abroFila(const QString &clave, Recordset &rst)
{
    return RutinasBaseDatos::AbroRecordset(
               rst, QStringLiteral("SELECT CLAVE,FUNCION FROM TABLAS WHERE CLAVE=?"),
               {ValorTexto(clave.trimmed())}, kCursorActualizable, Gestion().UbicacionCursor,
               Gestion()) != 0;
}

QString conLetra(const QString &clave, const QString &letra)
{
    return Dialecto::SinBlancosFinales(clave.leftJustified(11, QLatin1Char(' '), true) + letra);
}

// The key as each kind resolves it; false when no row can number it.
bool resuelvo(QString &clave)
{
    clave = clave.trimmed();
    const QString tipo = clave.mid(5, 2);
    const QString sucursal = clave.mid(7, 4);
    const QString letra = clave.mid(11, 1);
    const auto tipoYSucursal = [&](const QString &otroTipo) -> QString {
        return QStringLiteral("SI091") + otroTipo + sucursal;
    };
    static const QStringList sinLetra = {QStringLiteral("OP"), QStringLiteral("DA"),
                                         QStringLiteral("RC"), QStringLiteral("DC"),
                                         QStringLiteral("FR")};
    static const QStringList certificados = {
        QStringLiteral("CR"), QStringLiteral("CG"), QStringLiteral("CI"), QStringLiteral("CN"),
        QStringLiteral("CS"), QStringLiteral("CL"), QStringLiteral("CD"), QStringLiteral("CT"),
        QStringLiteral("CV"), QStringLiteral("CZ")};
    static const QStringList deLaEmpresa = {QStringLiteral("CH"), QStringLiteral("CO"),
                                            QStringLiteral("PC"), QStringLiteral("RQ"),
                                            QStringLiteral("PR"), QStringLiteral("OI")};
    static const QStringList deProveedores = {QStringLiteral("FP"), QStringLiteral("CP"),
                                              QStringLiteral("DP"), QStringLiteral("RF")};
    if ((tipo == QLatin1String("NC") || tipo == QLatin1String("ND")) &&
        RutinasGenerales::EsNumeracionUnica()) {
        clave.replace(5, 2, QStringLiteral("FC"));
    } else if (tipo == QLatin1String("RE")) {
        clave = conLetra(clave, LetraRemito.isEmpty() ? QStringLiteral("X") : LetraRemito);
    } else if (tipo == QLatin1String("RR")) {
        clave = conLetra(clave, LetraEmpresa.isEmpty() ? QStringLiteral("X") : LetraEmpresa);
    } else if (sinLetra.contains(tipo)) {
        clave = conLetra(clave, QStringLiteral(" "));
    } else if (tipo == QLatin1String("CB")) {
        if (!existe(clave))
            clave = tipoYSucursal(tipo);
        if (!existe(clave))
            clave = tipoYSucursal(QStringLiteral("CU"));
        if (!existe(clave))
            clave = QStringLiteral("SI091CU0000");
    } else if (certificados.contains(tipo)) {
        if (!existe(clave))
            clave = conLetra(tipoYSucursal(QStringLiteral("CU")), letra);
        if (!existe(clave))
            clave = QStringLiteral("SI091CU0000");
    } else if (deLaEmpresa.contains(tipo)) {
        if (!existe(clave))
            clave = conLetra(QStringLiteral("SI091") + tipo + QStringLiteral("0000"), letra);
    } else if (deProveedores.contains(tipo)) {
        if (!existe(clave))
            clave = tipoYSucursal(tipo);
        if (!existe(clave))
            clave = tipoYSucursal(QStringLiteral("FP"));
        if (!existe(clave))
            return false;
    }
    return true;
}

// The next number taken by one statement, on the engines that insert a missing row or update
// the one there and return it in one statement: the engine is reached once and holds the row no
// longer than that statement, the first take on a new row as every later one. A missing row is
// written with the first number; a slot of eight digits below the last is raised where the row
// lies. Nothing when the row is there but does not qualify (a slot blank, short, not all digits
// or at the last number, a text ending in blanks, which the counter's write would trim): those
// go the way that reads the row first, with its checks and messages. A statement that failed is
// reported as a failed write is (shown and offered by mail) and counts as one.
struct TomaDeUnaVez
{
    std::optional<QString> numero;
    bool fallo = false;
};

TomaDeUnaVez tomoDeUnaVez(const QString &clave, int casilla)
{
    clsConexion &cn = Gestion();
    const QString motor = Dialecto::Motor(cn.TipoDeBase);
    if (motor != QLatin1String("POSTGRESQL") && motor != QLatin1String("SQLITE"))
        return {};
    const int desde = 8 * (casilla - 1) + 1;
    const int hasta = desde + 7;
    // An eight-digit number plus 100000001 has nine digits: the last eight are the next number,
    // zeros ahead.
    static const QString sql = QStringLiteral(
        "INSERT INTO TABLAS (CLAVE,FUNCION) VALUES (?,?) ON CONFLICT (CLAVE) DO UPDATE SET "
        "FUNCION = substr(TABLAS.FUNCION, 1, ?) || "
        "substr(CAST(CAST(substr(TABLAS.FUNCION, ?, 8) AS INTEGER) + 100000001 AS VARCHAR(9)), 2) "
        "|| substr(TABLAS.FUNCION, ?) "
        "WHERE length(TABLAS.FUNCION) BETWEEN ? AND 100 "
        "AND trim(substr(TABLAS.FUNCION, ?, 8), '0123456789') = '' "
        "AND substr(TABLAS.FUNCION, ?, 8) <> '99999999' "
        "AND substr(TABLAS.FUNCION, length(TABLAS.FUNCION), 1) <> ' ' "
        "RETURNING substr(FUNCION, ?, 8) AS NUMERO");
    Recordset rst;
    // Refused, the take is made again in two steps: its failure is undone alone.
    const clsConexion::Aparte aparte(cn);
    const qint16 tomado = RutinasBaseDatos::LeoEnGrabacion(
        rst, sql,
        {ValorTexto(clave.trimmed()), conCasilla({}, casilla, ochoCifrasNumero(1)), desde - 1,
         desde, hasta + 1, hasta, desde, desde, desde},
        cn, QStringLiteral("Actualización Numeración"));
    if (cn.Fallo())
        return {std::nullopt, true};
    if (tomado == 0)
        return {};
    return {rst.Texto(QStringLiteral("NUMERO")), false};
}

void limitoCasilla(int &casilla)
{
    if (casilla < 1 || casilla > 9)
        casilla = 1;
}

} // namespace

namespace RutinasDorsel {

QString ObtengoProximoNumero(QString &clave, int &casilla, int mostrarConflicto, QString *motivo)
{
    limitoCasilla(casilla);
    if (!resuelvo(clave))
        return {};
    int fallos = 0;
    const QString titulo = QStringLiteral("Actualización Numeración");
    const auto sinNumero = [&](const QString &texto) {
        if (motivo)
            *motivo = texto;
        else
            Dialogos::MsgBox(texto, Dialogos::Icono::Critico, titulo);
        return QString();
    };
    for (;;) {
        const TomaDeUnaVez deUnaVez = tomoDeUnaVez(clave, casilla);
        if (deUnaVez.numero)
            return *deUnaVez.numero;
        if (!deUnaVez.fallo) {
            Recordset rst;
            qint64 valor = 1;
            QString funcion;
            if (abroFila(clave, rst)) {
                funcion = rst.Texto(QStringLiteral("FUNCION"));
                valor = valorNumeracion(casillaNumeracion(funcion, casilla)) + 1;
            } else {
                rst.AddNew();
                rst.setField(QStringLiteral("CLAVE"), clave);
            }
            valor = std::llabs(valor);
            if (valor == 0)
                valor = 1;
            // Past the last eight-digit number the counter would start again from zero and
            // issue numbers that vouchers already carry.
            if (valor > kUltimoNumero)
                return sinNumero(QStringLiteral("La numeración ") + clave +
                                 QStringLiteral(" (contador ") + QString::number(casilla) +
                                 QStringLiteral(") llegó al número 99999999: no quedan números "
                                                "para emitir. Habilite otra numeración."));
            const QString numero = ochoCifrasNumero(valor);
            rst.setField(QStringLiteral("FUNCION"), conCasilla(funcion, casilla, numero));
            QString tituloGrabacion = titulo;
            if (RutinasBaseDatos::GraboRecordset(rst, mostrarConflicto != 0, tituloGrabacion,
                                                 Gestion()))
                return numero;
        }
        if (Gestion().ErrNumber() != NumeroError::kFilaCambiada && ++fallos >= kIntentosPorFallo)
            return sinNumero(QStringLiteral("No se pudo tomar un número de la numeración ") +
                             clave + QStringLiteral(": el comprobante no se emite."));
    }
}

bool DevuelvoNumero(QString &clave, int casilla, const QString &numero, int mostrarConflicto)
{
    limitoCasilla(casilla);
    if (!resuelvo(clave))
        return false;
    Recordset rst;
    if (!abroFila(clave, rst))
        return false;
    const QString funcion = rst.Texto(QStringLiteral("FUNCION"));
    const QString devuelto = numero.right(8).trimmed();
    if (casillaNumeracion(funcion, casilla).trimmed() != devuelto)
        return false;
    const qint64 anterior = valorNumeracion(devuelto) - 1;
    if (anterior < 0)
        return false;
    rst.setField(QStringLiteral("FUNCION"),
                 conCasilla(funcion, casilla, ochoCifrasNumero(anterior)));
    QString titulo = QStringLiteral("Actualización Numeración");
    return RutinasBaseDatos::GraboRecordset(rst, mostrarConflicto != 0, titulo, Gestion());
}

void ActualizoNumeroMayor(QString &clave, int casilla, const QString &numero1,
                          const QString &numero2, int mostrarConflicto)
{
    limitoCasilla(casilla);
    // Numbers are written as the counters hold them, eight digits, whatever width they came in.
    const QString mayor =
        ochoCifrasNumero(qMax(valorNumeracion(numero1), valorNumeracion(numero2)));
    if (!resuelvo(clave))
        return;
    Recordset rst;
    if (!abroFila(clave, rst))
        return;
    const QString funcion = rst.Texto(QStringLiteral("FUNCION"));
    if (valorNumeracion(casillaNumeracion(funcion, casilla)) >= valorNumeracion(mayor))
        return;
    rst.setField(QStringLiteral("FUNCION"), conCasilla(funcion, casilla, mayor));
    QString titulo = QStringLiteral("Actualización Numeración Mayor");
    RutinasBaseDatos::GraboRecordset(rst, mostrarConflicto != 0, titulo, Gestion());
}

QString LeoProximoNumero(const QString &clave, int &casilla, Recordset &rst)
{
    limitoCasilla(casilla);
    // A row another workstation creates meanwhile is read as this one's.
    if (!abroFila(clave, rst) &&
        (!RutinasPemrin::CreoFilaTablasSiFalta(clave.trimmed(),
                                               conCasilla({}, casilla, QStringLiteral("00000000")),
                                               QStringLiteral("Alta Numeración")) ||
         !abroFila(clave, rst)))
        return {};
    return ochoCifrasNumero(
        valorNumeracion(casillaNumeracion(rst.Texto(QStringLiteral("FUNCION")), casilla)) + 1);
}

bool GraboProximoNumero(const QString &numero, int &casilla, int mostrarConflicto, Recordset &rst)
{
    limitoCasilla(casilla);
    rst.setField(QStringLiteral("FUNCION"),
                 conCasilla(rst.Texto(QStringLiteral("FUNCION")), casilla,
                            ochoCifrasNumero(valorNumeracion(numero))));
    QString titulo = QStringLiteral("Actualización Numeración");
    return RutinasBaseDatos::GraboRecordset(rst, mostrarConflicto != 0, titulo, Gestion());
}

QStringList MuestroProximosNumeros(const QString &sucursal)
{
    const auto proximo = [&](const QString &letra) -> std::optional<QString> {
        const QString f =
            RutinasPemrin::LeoFuncionTablas(QStringLiteral("SI091FC") + sucursal.trimmed() + letra);
        if (f.isEmpty())
            return std::nullopt;
        return ochoCifrasNumero(valorNumeracion(f.left(8)) + 1);
    };
    const QString primero = QStringLiteral("00000001");
    return {
        QStringLiteral("Comprobantes A o C: ") +
            proximo(QStringLiteral("A")).value_or(proximo(QStringLiteral("C")).value_or(primero)),
        QStringLiteral("Comprobantes B       : ") + proximo(QStringLiteral("B")).value_or(primero),
        QStringLiteral("Comprobantes E       : ") + proximo(QStringLiteral("E")).value_or(primero)};
}

bool VerificoSucursalElectronica(const QString &sucursal, const QString &letra)
{
    const QString f = RutinasPemrin::LeoFuncionTablas(QStringLiteral("SI261") + sucursal);
    if (f.trimmed().isEmpty())
        return false;
    const bool claseAyB = f.mid(34, 1) == QLatin1String("S");
    const bool claseE = f.mid(35, 1) == QLatin1String("S");
    if (letra == QLatin1String("A") || letra == QLatin1String("B"))
        return claseAyB;
    if (letra == QLatin1String("E") || letra == QLatin1String("Z"))
        return claseE;
    return claseAyB || claseE;
}

QString ObtengoLetraRemito()
{
    Recordset rst;
    RutinasPemrin::AbroFilasTablas(rst, QStringLiteral("CLAVE"), QStringLiteral("SI091RE"));
    for (; !rst.Eof(); rst.MoveNext())
        if (rst.Texto(QStringLiteral("CLAVE")).mid(11, 1) == QLatin1String("R"))
            return QStringLiteral("R");
    return QStringLiteral("X");
}

QString ObtengoLetraEmpresa()
{
    // The company's own tax condition is the general data's code (row "SI00104", positions 1-2).
    const QString condicion =
        RutinasPemrin::LeoFuncionTablas(QStringLiteral("SI00104")).left(2).trimmed();
    const QString f = RutinasPemrin::LeoFuncionTablas(QStringLiteral("SI021C") + condicion);
    return !f.isEmpty() && f.mid(15, 2) == QLatin1String("01") ? QStringLiteral("R")
                                                               : QStringLiteral("X");
}

QString LeoSucursalSugerida(const QString &codigo)
{
    const QString sugerida = ValoresEstacion::leo(QStringLiteral("Varios\\SucursalSugerida\\") +
                                                      EmpresaActual + QLatin1Char('\\') + codigo,
                                                  QStringLiteral("Sucursal"))
                                 .trimmed();
    return sugerida.isEmpty() ? DatosGenerales.Sucursal.left(4) : sugerida;
}

} // namespace RutinasDorsel
