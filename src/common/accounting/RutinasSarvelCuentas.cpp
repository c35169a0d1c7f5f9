#include "RutinasSarvelCuentas.h"

#include "Conexiones.h"
#include "DatosGenerales.h"
#include "Dialogos.h"
#include "NumerosYParametros.h"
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

QString marca(const QString &valor)
{
    return valor == QLatin1String("S") ? QStringLiteral("S") : QStringLiteral("N");
}

struct Textos
{
    const char *tabla;
    const char *inexistente;
    const char *titulo;
    const char *cuentaDe; // "La Cuenta de ... " before the code
};

const Textos kTextosCentro{"CCOSTOS", "No existe la Cuenta de Centro de Costos", "Centro de Costos",
                           "La Cuenta de Centro de Costos "};
const Textos kTextosArea{"CCOSTO2", "No Existe la Cuenta de Area de Negocio", "Area de Negocio",
                         "La Cuenta de Area de Negocio "};

// A missing or empty code: its warning when asked for, and the name that says so.
bool inexistente(const Textos &t, QString &nombre, bool mensajes)
{
    if (mensajes)
        Dialogos::MsgBox(QString::fromUtf8(t.inexistente), Dialogos::Icono::Exclamacion,
                         QString::fromUtf8(t.titulo));
    nombre = kInexistente;
    return false;
}

bool leoCentro(const Textos &t, QString &codigo, QString &nombre, bool mensajes)
{
    Recordset rst;
    if (codigo.isEmpty() ||
        RutinasBaseDatos::AbroRecordset(
            rst,
            QStringLiteral("SELECT CCOSTO, NOMBRE, IMPUTABLE, IMPUTABLEO FROM ") +
                QString::fromLatin1(t.tabla) + QStringLiteral(" WHERE CCOSTO = ?"),
            {codigo}, 3, 3, *ConexionContabilidad) == 0)
        return inexistente(t, nombre, mensajes);
    // The code as the accounting program keeps it, whatever case it was typed in.
    codigo = rst.Texto(QStringLiteral("CCOSTO")).trimmed();
    nombre = rst.Texto(QStringLiteral("NOMBRE")).trimmed();
    if (imputable(rst))
        return true;
    if (mensajes)
        Dialogos::MsgBox(QString::fromUtf8(t.cuentaDe) + codigo +
                             QStringLiteral(" es NO IMPUTABLE."),
                         Dialogos::Icono::Informacion, QString::fromUtf8(t.titulo));
    return false;
}

CuentaContable leoCuenta(QString &cuenta)
{
    const CuentaContable inexistente{kInexistente, QStringLiteral("N"), QStringLiteral("N"), false};
    CuentaContable c;
    const QString &modo = DatosGenerales.ImpProv;
    if (modo == QLatin1String("C")) {
        Recordset rst;
        if (cuenta.isEmpty() || !enContabilidad() ||
            RutinasBaseDatos::AbroRecordset(
                rst,
                QStringLiteral("SELECT NROCUENTA, NOMCUENTA, GENCCOSTO, GENANEGOC, IMPUTABLE, "
                               "IMPUTABLEO FROM CUENTAS WHERE NROCUENTA = ?"),
                {cuenta}, 3, 3, *ConexionContabilidad) == 0)
            return inexistente;
        cuenta = rst.Texto(QStringLiteral("NROCUENTA")).trimmed();
        c.Nombre = rst.Texto(QStringLiteral("NOMCUENTA")).trimmed();
        if (!imputable(rst)) {
            c.Ok = false;
            return c;
        }
        c.ExigeCentro = marca(rst.Texto(QStringLiteral("GENCCOSTO")).trimmed());
        c.ExigeArea = marca(rst.Texto(QStringLiteral("GENANEGOC")).trimmed());
        return c;
    }
    if (modo == QLatin1String("T")) {
        if (cuenta.isEmpty())
            return inexistente;
        const QString f = RutinasPemrin::LeoFuncionTablas(QStringLiteral("SI431") + cuenta);
        if (f.isEmpty())
            return inexistente;
        c.Nombre = f.left(30).trimmed();
        c.ExigeCentro = marca(f.mid(30, 1));
        c.ExigeArea = marca(f.mid(31, 1));
    }
    return c;
}

} // namespace

CuentaContable LeoCuentaContable(QString &cuenta)
{
    cuenta = cuenta.trimmed();
    const CuentaContable c = leoCuenta(cuenta);
    Encontrado = c.Ok;
    return c;
}

bool LeoCentroCostos(QString &centro, QString &nombre, bool mensajes)
{
    centro = centro.trimmed();
    nombre.clear();
    if (DatosGenerales.ImpProv == QLatin1String("T")) {
        const QString f = centro.isEmpty()
                              ? QString()
                              : RutinasPemrin::LeoFuncionTablas(QStringLiteral("SI441") + centro);
        Encontrado = !f.isEmpty();
        if (Encontrado)
            nombre = f.left(25).trimmed();
        else
            inexistente(kTextosCentro, nombre, mensajes);
        return Encontrado;
    }
    Encontrado = !enContabilidad() || leoCentro(kTextosCentro, centro, nombre, mensajes);
    return Encontrado;
}

bool LeoAreaNegocio(QString &area, QString &nombre, bool mensajes)
{
    area = area.trimmed();
    nombre.clear();
    Encontrado = !enContabilidad() || leoCentro(kTextosArea, area, nombre, mensajes);
    return Encontrado;
}

} // namespace RutinasSarvel
