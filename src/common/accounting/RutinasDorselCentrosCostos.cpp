/*
 * Tests an account against a cost centre or a business area in both directions, through one shared
 * routine driven by a constant set of column names, table names and messages. Each public check
 * passes its own set; the routine reads the flag and prefix of the account, then those of the
 * other side, and compares codes with prefixes. A broken rule shows one message and gives false,
 * while a pair that cannot be looked up gives true.
 */
#include "RutinasDorselCentrosCostos.h"

#include "Conexiones.h"
#include "DatosGenerales.h"
#include "Dialogos.h"
#include "RutinasBaseDatos.h"

namespace RutinasDorsel {

namespace {

// What differs between the two checks.
struct Par
{
    const char *exige;   // the account's flag: it restricts this side
    const char *prefijo; // the account's prefix of this side
    const char *tabla;   // this side's table
    // The Cuenta texts go with a broken rule of the account, the Centro texts with a broken rule
    // of the centre or area.
    const char *mensajeCuenta;
    const char *tituloCuenta;
    const char *mensajeCentro;
    const char *tituloCentro;
};

constexpr Par kCentro{"GENCCOSTO",
                      "CCOSTO",
                      "CCOSTOS",
                      "No Coincide el Centro de Costos.",
                      "Control Cuenta/Centro de Costos",
                      "No Coincide la Cuenta.",
                      "Control Centro de Costos/Cuenta"};
// The area table is also keyed by CCOSTO and has the same CONTCTA and CTACONT columns, so those
// names stay in controloCentro.
constexpr Par kArea{"GENANEGOC",
                    "ANEGOC",
                    "CCOSTO2",
                    "No Coincide el Area de Negocio.",
                    "Control Cuenta/Area de Negocio",
                    "No Coincide el Area de Negocio.",
                    "Control Area de Negocio/Cuenta"};

// The two columns of the postable row, trimmed; nothing when there is no such row.
std::optional<std::pair<QString, QString>> leoCentroCosto(const QString &columnas,
                                                          const QString &tabla,
                                                          const QString &clave,
                                                          const QString &codigo)
{
    Recordset rst;
    if (RutinasBaseDatos::AbroRecordset(
            rst,
            QStringLiteral("SELECT ") + columnas + QStringLiteral(" FROM ") + tabla +
                QStringLiteral(" WHERE ") + clave + QStringLiteral(" = ? AND IMPUTABLEO = 'S'"),
            {codigo.trimmed()}, 3, 3, *ConexionContabilidad) == 0)
        return std::nullopt;
    // Position matters: callers name the flag first and the prefix second, and unpack the pair in
    // that order.
    return std::pair{rst.Fields(0).toString().trimmed(), rst.Fields(1).toString().trimmed()};
}

bool controloCentro(const Par &par, const QString &cuenta, const QString &centro)
{
    if (DatosGenerales.ImpProv != QLatin1String("C") || !ConexionContabilidad ||
        ConexionContabilidad->State() != 1)
        return true;
    const auto deCuenta = leoCentroCosto(
        QString::fromLatin1(par.exige) + QLatin1Char(',') + QString::fromLatin1(par.prefijo),
        QStringLiteral("CUENTAS"), QStringLiteral("NROCUENTA"), cuenta);
    if (!deCuenta)
        return true;
    const auto deCentro =
        leoCentroCosto(QStringLiteral("CONTCTA,CTACONT"), QString::fromLatin1(par.tabla),
                       QStringLiteral("CCOSTO"), centro);
    // Both rows must be found before either rule is tested.
    if (!deCentro)
        return true;
    const auto &[exige, prefijo] = *deCuenta;
    // With flag "S" and prefix "41", centre "4102" passes and "52" fails. A blank prefix, or one
    // beginning with "?", restricts nothing.
    if (exige == QLatin1String("S") && !prefijo.isEmpty() &&
        !prefijo.startsWith(QLatin1Char('?')) && !centro.trimmed().startsWith(prefijo)) {
        Dialogos::MsgBox(QString::fromUtf8(par.mensajeCuenta), Dialogos::Icono::Informacion,
                         QString::fromUtf8(par.tituloCuenta));
        return false;
    }
    const auto &[restringe, cuentas] = *deCentro;
    // The reverse rule is reached only when the account's own rule holds, so one call shows at
    // most one message.
    if (restringe == QLatin1String("S") && !cuentas.isEmpty() &&
        !cuenta.trimmed().startsWith(cuentas)) {
        Dialogos::MsgBox(QString::fromUtf8(par.mensajeCentro), Dialogos::Icono::Informacion,
                         QString::fromUtf8(par.tituloCentro));
        return false;
    }
    return true;
}

} // namespace

bool ControloCuentaCentroCostos(const QString &cuenta, const QString &centroCostos)
{
    return controloCentro(kCentro, cuenta, centroCostos);
}

bool ControloCuentaAreaNegocio(const QString &cuenta, const QString &areaNegocio)
{
    return controloCentro(kArea, cuenta, areaNegocio);
}

} // namespace RutinasDorsel
