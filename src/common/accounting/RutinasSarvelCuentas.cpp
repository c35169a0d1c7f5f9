#include "RutinasSarvelCuentas.h"

#include "Conexiones.h"
#include "DatosGenerales.h"
#include "Dialogos.h"
#include "RutinasBaseDatos.h"
#include "TablasFilas.h"

namespace RutinasSarvel {

namespace {

const QString kInexistente = QStringLiteral("INEXISTENTE");

bool enContabilidad()
{
    return DatosGenerales.ImpProv == QLatin1String("C") && ConexionContabilidad &&
           ConexionContabilidad->State() == 1;
}

bool imputable(const Recordset &rst)
{
    return rst.Texto(QStringLiteral("IMPUTABLE")) == QLatin1String("S") &&
           rst.Texto(QStringLiteral("IMPUTABLEO")) == QLatin1String("S");
}

struct Textos
{
    const char *tabla;
    const char *inexistente;
    const char *titulo;
    const char *cuentaDe; // "La Cuenta de ... " before the code
};

bool leoCentro(const Textos &t, QString &codigo, QString &nombre, bool mensajes)
{
    codigo = codigo.trimmed();
    Recordset rst;
    const bool hay = !codigo.isEmpty() &&
                     RutinasBaseDatos::AbroRecordset(
                         rst,
                         QStringLiteral("SELECT NOMBRE, IMPUTABLE, IMPUTABLEO FROM ") +
                             QString::fromLatin1(t.tabla) + QStringLiteral(" WHERE CCOSTO = ?"),
                         {codigo}, 3, 3, *ConexionContabilidad) != 0;
    if (!hay) {
        if (mensajes)
            Dialogos::MsgBox(QString::fromUtf8(t.inexistente), Dialogos::Icono::Informacion,
                             QString::fromUtf8(t.titulo));
        nombre = kInexistente;
        return false;
    }
    nombre = rst.Texto(QStringLiteral("NOMBRE"));
    if (imputable(rst))
        return true;
    if (mensajes)
        Dialogos::MsgBox(QString::fromUtf8(t.cuentaDe) + codigo +
                             QStringLiteral(" es NO IMPUTABLE."),
                         Dialogos::Icono::Informacion, QString::fromUtf8(t.titulo));
    return false;
}

const Textos kTextosCentro{"CCOSTOS", "No existe la Cuenta de Centro de Costos", "Centro de Costos",
                           "La Cuenta de Centro de Costos "};

} // namespace

CuentaContable LeoCuentaContable(QString &cuenta)
{
    cuenta = cuenta.trimmed();
    CuentaContable c;
    const QString &modo = DatosGenerales.ImpProv;
    if (modo == QLatin1String("C")) {
        Recordset rst;
        if (cuenta.isEmpty() || !enContabilidad() ||
            RutinasBaseDatos::AbroRecordset(
                rst,
                QStringLiteral("SELECT NOMCUENTA, GENCCOSTO, GENANEGOC, IMPUTABLE, IMPUTABLEO "
                               "FROM CUENTAS WHERE NROCUENTA = ?"),
                {cuenta}, 3, 3, *ConexionContabilidad) == 0)
            return {kInexistente, QStringLiteral("N"), QStringLiteral("N"), false};
        c.Nombre = rst.Texto(QStringLiteral("NOMCUENTA"));
        if (!imputable(rst)) {
            c.Ok = false;
            return c;
        }
        c.ExigeCentro = rst.Texto(QStringLiteral("GENCCOSTO")) == QLatin1String("S")
                            ? QStringLiteral("S")
                            : QStringLiteral("N");
        c.ExigeArea = rst.Texto(QStringLiteral("GENANEGOC")) == QLatin1String("S")
                          ? QStringLiteral("S")
                          : QStringLiteral("N");
        return c;
    }
    if (modo == QLatin1String("T")) {
        const QString f = RutinasPemrin::LeoFuncionTablas(QStringLiteral("SI431") + cuenta);
        if (cuenta.isEmpty() || f.isEmpty())
            return {kInexistente, QStringLiteral("N"), QStringLiteral("N"), false};
        c.Nombre = f.left(30);
        c.ExigeCentro =
            f.mid(30, 1) == QLatin1String("S") ? QStringLiteral("S") : QStringLiteral("N");
        c.ExigeArea =
            f.mid(31, 1) == QLatin1String("S") ? QStringLiteral("S") : QStringLiteral("N");
    }
    return c;
}

bool LeoCentroCostos(QString &centro, QString &nombre, bool mensajes)
{
    centro = centro.trimmed();
    nombre.clear();
    if (DatosGenerales.ImpProv == QLatin1String("T")) {
        const QString f = RutinasPemrin::LeoFuncionTablas(QStringLiteral("SI441") + centro);
        if (!f.isEmpty() && !centro.isEmpty()) {
            nombre = f.left(25);
            return true;
        }
        // Refused, it says why, as the accounting database's reading does.
        if (mensajes)
            Dialogos::MsgBox(QString::fromUtf8(kTextosCentro.inexistente),
                             Dialogos::Icono::Informacion, QString::fromUtf8(kTextosCentro.titulo));
        nombre = kInexistente;
        return false;
    }
    if (!enContabilidad())
        return true;
    return leoCentro(kTextosCentro, centro, nombre, mensajes);
}

bool LeoAreaNegocio(QString &area, QString &nombre, bool mensajes)
{
    area = area.trimmed();
    nombre.clear();
    if (!enContabilidad())
        return true;
    static const Textos textos{"CCOSTO2", "No Existe la Cuenta de Area de Negocio",
                               "Area de Negocio", "La Cuenta de Area de Negocio "};
    return leoCentro(textos, area, nombre, mensajes);
}

} // namespace RutinasSarvel
