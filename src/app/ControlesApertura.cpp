#include "ControlesApertura.h"

#include "Conexiones.h"
#include "DatosGenerales.h"
#include "Dialecto.h"
#include "Dialogos.h"
#include "NumerosYParametros.h"
#include "Recordset.h"
#include "RutinasBaseDatos.h"
#include "TablasFilas.h"

namespace ConstantesInicio {

void ControloParametrosMinimos()
{
    clsConexion &cn = Gestion();
    Recordset rst;
    RutinasBaseDatos::AbroRecordset(
        rst,
        QStringLiteral("SELECT COUNT(*) AS CANTIDAD FROM TABLAS WHERE CLAVE LIKE ?") +
            QLatin1String(Dialecto::kEscapeLike),
        {Dialecto::PrefijoLike(QStringLiteral("SI001"))}, cn.TipoDeCursor, cn.UbicacionCursor, cn);
    const double cantidad =
        rst.Eof() ? 0 : RutinasGenerales::ConviertoNumero(rst.Texto(QStringLiteral("CANTIDAD")));
    if (cantidad <= 0)
        Dialogos::MsgBox(QStringLiteral("La base de datos no tiene los parámetros mínimos "
                                        "requeridos para el funcionamiento del sistema. Verifique "
                                        "que la tabla 'TABLAS' no este vacía."),
                         Dialogos::Icono::Informacion, QStringLiteral("Control de Parametros"));
    DatosGenerales.CodImpuesto.clear();
}

} // namespace ConstantesInicio

namespace RutinasDorsel {

namespace {

const QString kCabeceraImpresoras = QStringLiteral("LPTS000000000");

// Keys of the old form: "LPTS1", a one-character printer code and the row digit.
constexpr qsizetype kLargoClaveVieja = 7;
constexpr qsizetype kLargoClaveNueva = 8;

// The one-character code becomes a two-character code padded with a blank; the row digit
// keeps its place at the end.
QString claveNueva(const QString &vieja)
{
    return vieja.left(6) + QLatin1Char(' ') + vieja.mid(6, 1);
}

// Inserts each old row under its new key and then deletes it; false at the first failure,
// which the statement wrapper has already reported.
bool convierto(clsConexion &cn)
{
    Recordset rst;
    RutinasPemrin::AbroFilasTablas(rst, QStringLiteral("CLAVE,FUNCION"), QStringLiteral("LPTS1"));
    for (; !rst.Eof(); rst.MoveNext()) {
        const QString clave = rst.Texto(QStringLiteral("CLAVE")).trimmed();
        // Rows already in another form when the conversion runs are kept as they are: only
        // keys of the old length are rebuilt, so no key is ever cut or doubled.
        if (clave.size() != kLargoClaveVieja)
            continue;
        const QString funcion = Dialecto::SinBlancosFinales(rst.Texto(QStringLiteral("FUNCION")));
        using RutinasBaseDatos::ValorTexto;
        if (!RutinasBaseDatos::EjecutoSentencia(
                QStringLiteral("INSERT INTO TABLAS (CLAVE,FUNCION) VALUES (?,?)"),
                {ValorTexto(claveNueva(clave)), ValorTexto(funcion)}, cn,
                QStringLiteral("Corrige LPTS")))
            return false;
        if (!RutinasBaseDatos::EjecutoSentencia(
                cn.DeleteFrom + QStringLiteral(" TABLAS WHERE CLAVE=?"), {ValorTexto(clave)}, cn,
                QStringLiteral("Elimina LPTS")))
            return false;
    }
    return RutinasBaseDatos::EjecutoSentencia(
        QStringLiteral("UPDATE TABLAS SET FUNCION=? WHERE CLAVE=?"),
        {QString(QStringLiteral("IMPRESORAS").leftJustified(20) + QStringLiteral("03")),
         kCabeceraImpresoras},
        cn, QStringLiteral("Actualiza LPTS"));
}

} // namespace

void CorrijoImpresorasLogicas()
{
    clsConexion &cn = Gestion();
    {
        Recordset rst;
        RutinasPemrin::AbroFilasTablas(rst, QStringLiteral("CLAVE"), QStringLiteral("LPTS1"));
        int nuevas = 0;
        int otras = 0;
        for (; !rst.Eof(); rst.MoveNext()) {
            if (rst.Texto(QStringLiteral("CLAVE")).trimmed().size() == kLargoClaveNueva)
                ++nuevas;
            else
                ++otras;
        }
        if (otras < nuevas)
            return;
    }
    {
        // The header tells the length of the code after "LPTS1": 2 for the old form.
        Recordset rst;
        RutinasBaseDatos::AbroRecordset(
            rst, QStringLiteral("SELECT FUNCION FROM TABLAS WHERE CLAVE=?"), {kCabeceraImpresoras},
            cn.TipoDeCursor, cn.UbicacionCursor, cn);
        if (rst.Eof() || RutinasGenerales::ConviertoNumeroPunto(
                             rst.Texto(QStringLiteral("FUNCION")).mid(20, 2).trimmed()) != 2)
            return;
    }
    RutinasBaseDatos::ManejoTransaccion(cn, QStringLiteral("B"), true);
    const bool ok = convierto(cn);
    RutinasBaseDatos::ManejoTransaccion(cn, ok ? QStringLiteral("C") : QStringLiteral("R"), true);
}

} // namespace RutinasDorsel
