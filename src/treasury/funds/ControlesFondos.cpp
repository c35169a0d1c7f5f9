/*
 * Checks the entries typed in funds windows: dates, customer or supplier numbers, funds accounts,
 * and the cost centre and business area charged with them. The functions on plain strings do the
 * lookups and show the messages, while the overloads that take widgets copy texts in and results
 * out and open or close the dependent fields. An account is analysed first, because its result
 * carries the masks that the cost-centre and business-area checks need. Both of those checks run
 * through one routine, which picks its table from the accounting mode and the state of the
 * accounting connection.
 */
#include "ControlesFondos.h"

#include "ClsPlanctas.h"
#include "Conexiones.h"
#include "DatosGenerales.h"
#include "Dialecto.h"
#include "Dialogos.h"
#include "EditFecha.h"
#include "Recordset.h"
#include "RutinasBaseDatos.h"
#include "RutinasGeneralesControles.h"
#include "RutinasPemrinFondos.h"
#include "clsConexion.h"

#include <QLabel>
#include <QLineEdit>

#include <tuple>

namespace {

// True when AbroRecordset returns non-zero, which the callers take as "a row was found"; rst can
// then be read directly.
bool leo(Recordset &rst, clsConexion &cn, const QString &sentencia, const QVariantList &valores)
{
    return RutinasBaseDatos::AbroRecordset(rst, sentencia, valores, cn.TipoDeCursor,
                                           cn.UbicacionCursor, cn) != 0;
}

// The pointer is tested before State(), since there may be no accounting connection object at all.
bool contabilidadAbierta()
{
    return ConexionContabilidad && ConexionContabilidad->State() == 1;
}

// What differs between a cost centre and a business area: the accounting table and the refusal
// texts. `forma` stops inside an open quote, and the mask followed by "*'." completes it.
struct Centro
{
    const char *tabla;
    QString falta, noExiste, forma;
};

// `codigo` is both input and output. On acceptance it holds the stored code and `nombre` the name
// found; on refusal both are emptied.
bool verificoCentro(const Centro &c, bool area, QString &codigo, QString &nombre,
                    const QString &mascara, const QString &titulo)
{
    // Returns false itself, so that each refusal below is a single return statement that cannot
    // forget to empty the outputs.
    const auto rechazo = [&](const QString &texto) {
        Dialogos::MsgBox(texto, Dialogos::Icono::Informacion, titulo);
        codigo.clear();
        nombre.clear();
        return false;
    };
    codigo = codigo.trimmed();
    // The coded table of accounting mode "T" keeps no business areas: there is nothing to check.
    const bool tablas = DatosGenerales.ImpProv.trimmed() == QLatin1String("T");
    // Placed before the empty check, so in mode "T" even a blank business area passes, and
    // `nombre` is left as the caller gave it.
    if (tablas && area)
        return true;
    if (codigo.isEmpty())
        return rechazo(c.falta);
    // Starts true for the case where neither lookup below runs: the code is then accepted as typed
    // with no name, though it still has to follow the mask.
    bool existe = true;
    QString guardado = codigo;
    QString hallado;
    if (tablas) {
        Recordset rst;
        // A prefix search, so a partial code is completed with the first match in key order:
        // typing "12" when "SI4411205" and "SI4411210" exist gives "1205".
        existe = leo(rst, *ConexionGestion,
                     QStringLiteral("SELECT CLAVE, FUNCION FROM TABLAS WHERE CLAVE LIKE ?") +
                         QLatin1String(Dialecto::kEscapeLike) + QStringLiteral(" ORDER BY CLAVE"),
                     {Dialecto::PrefijoLike(QStringLiteral("SI441") + codigo)});
        if (existe) {
            hallado = rst.Texto(QStringLiteral("FUNCION")).left(30).trimmed();
            // Drops the five characters of "SI441" from the key and keeps the code.
            guardado = rst.Texto(QStringLiteral("CLAVE")).mid(5).trimmed();
        }
    } else if (!tablas && contabilidadAbierta()) {
        Recordset rst;
        existe = leo(rst, *ConexionContabilidad,
                     QStringLiteral("SELECT CCOSTO, NOMBRE FROM ") + QLatin1String(c.tabla) +
                         QStringLiteral(" WHERE CCOSTO = ? AND IMPUTABLEO = 'S'"),
                     {RutinasBaseDatos::ValorTexto(codigo)});
        // The stored spelling replaces the typed one, so the mask is checked against what the
        // table holds.
        if (existe) {
            hallado = rst.Texto(QStringLiteral("NOMBRE")).trimmed();
            guardado = rst.Texto(QStringLiteral("CCOSTO")).trimmed();
        }
    }
    if (!existe)
        return rechazo(c.noExiste);
    const QString m = mascara.trimmed();
    // The mask is a prefix compared without regard to case: "12" accepts "1205" and refuses
    // "1305". It is applied to the completed code, so a short entry is judged by the code it
    // resolved to.
    if (!m.isEmpty() && !m.startsWith(QLatin1Char('?')) &&
        !guardado.toUpper().startsWith(m.toUpper()))
        return rechazo(c.forma + m + QStringLiteral("*'."));
    // The outputs are written after the last check has passed.
    codigo = guardado;
    nombre = hallado;
    return true;
}

const Centro kCentroCosto{"CCOSTOS", QStringLiteral("Falta ingresar el Centro de Costo."),
                          QStringLiteral("El Centro de Costo no existe."),
                          QStringLiteral("El Centro de Costo a imputar para esta Cuenta debe "
                                         "ser de la forma '")};
const Centro kAreaNegocio{"CCOSTO2", QStringLiteral("Falta ingresar el Area de Negocios."),
                          QStringLiteral("El Area de Negocios no existe."),
                          QStringLiteral("El Area de Negocios a imputar para esta Cuenta debe "
                                         "ser de la forma '")};

} // namespace

namespace RutinasPemrin {

int ValidoFechaMascara(const EditFecha &campo)
{
    // A field that does not report itself complete also returns 0, so this check alone does not
    // prove that a date was entered.
    if (!campo.Completa() || campo.Valor().isValid())
        return 0;
    Dialogos::MsgBox(QStringLiteral("Fecha Inválida"), Dialogos::Icono::Exclamacion,
                     QStringLiteral("Control de Fecha"));
    return 1;
}

bool DejoFecha(EditFecha &campo, const QWidget *cancelar)
{
    // The cancel button is tested first: with the focus already there, ValidoFechaMascara is not
    // called and no message interrupts the cancelling.
    if ((cancelar != nullptr && cancelar->hasFocus()) || ValidoFechaMascara(campo) == 0)
        return true;
    RutinasGenerales::DoyFoco(&campo);
    return false;
}

QDate SumoDiasHabiles(const QDate &fecha, int dias)
{
    QDate d = fecha;
    // n advances on working days alone: Friday plus 1 passes Saturday and Sunday and gives Monday.
    // With zero or negative days the date comes back unchanged, even on a weekend. An invalid date
    // has day of week 0, so the loop still ends and returns an invalid date.
    for (int n = 0; n < dias;) {
        d = d.addDays(1);
        if (d.dayOfWeek() < Qt::Saturday)
            ++n;
    }
    return d;
}

bool ValidoClienteProveedor(const QString &tipo, const QString &numero, QString &nombre)
{
    const bool cliente = tipo.trimmed() == QLatin1String("C");
    // Any kind other than "C" or "P" ends here without a message, and `nombre` is not touched on
    // any false return.
    if (!cliente && tipo.trimmed() != QLatin1String("P"))
        return false;
    clsConexion &cn = *ConexionGestion;
    Recordset rst;
    const bool existe =
        RutinasBaseDatos::AbroRecordset(
            rst,
            QStringLiteral("SELECT RAZONSOC FROM ") +
                (cliente ? QStringLiteral("CLIENTES") : QStringLiteral("PROVEEDO")) +
                QStringLiteral(" WHERE NUMERO = ?"),
            {RutinasBaseDatos::ValorTexto(numero)}, cn.TipoDeCursor, cn.UbicacionCursor, cn) != 0;
    if (!existe) {
        Dialogos::MsgBox(QStringLiteral("El Código no existe"), Dialogos::Icono::Informacion,
                         cliente ? QStringLiteral("Clientes") : QStringLiteral("Proveedores"));
        return false;
    }
    nombre = rst.Texto(QStringLiteral("RAZONSOC")).trimmed();
    return true;
}

CuentaAnalizada AnalizoCuenta(const QString &cuenta, const QString &tipos, const QString &titulo)
{
    // Shows the text and returns a default result, whose `aceptada` is false and whose names and
    // masks are empty.
    const auto informo = [&titulo](const QString &texto) {
        Dialogos::MsgBox(texto, Dialogos::Icono::Informacion, titulo);
        return CuentaAnalizada{};
    };
    if (cuenta.trimmed().isEmpty())
        return informo(QStringLiteral("Falta ingresar la Cuenta."));
    ClsPlanctas c;
    c.setConexionActiva(*ConexionGestion);
    if (LeoCuentaFondos(c, cuenta.trimmed()).isEmpty())
        return informo(QStringLiteral("La Cuenta No Existe."));
    // Refuses on "N" alone; a blank mark counts as imputable.
    if (c.IMPUTABLE().trimmed() == QLatin1String("N"))
        return informo(QStringLiteral("Cuenta No Imputable."));
    const QString tipo = c.TIPOCUENTA().trimmed();
    // `tipos` is a set of letters written as a string. The empty type needs its own test, because
    // contains() finds an empty string in any string.
    if (tipo.isEmpty() || !tipos.contains(tipo)) {
        static const QList<std::pair<QString, const char *>> kNombres{
            {QStringLiteral("V"), "Valores"},     {QStringLiteral("T"), "Tarjetas"},
            {QStringLiteral("R"), "Retenciones"}, {QStringLiteral("Y"), "Contrapartidas"},
            {QStringLiteral("B"), "Bancos"},      {QStringLiteral("E"), "Efectivo"}};
        // The value that informo returns is dropped here; the refusal itself is the empty result
        // returned after the loop.
        for (const auto &[letra, nombre] : kNombres)
            if (letra == tipo)
                informo(QStringLiteral("No puede imputar una cuenta del tipo ") +
                        QLatin1String(nombre) + QLatin1Char('.'));
        return {};
    }
    CuentaAnalizada a;
    a.aceptada = true;
    a.nombre = c.NOMCUENTA().trimmed();
    a.tipo = tipo;
    a.moneda = c.CODMONEDA().trimmed();
    a.conCCosto = c.GENCCOSTO().trimmed() == QLatin1String("S");
    a.conANegoc = c.GENANEGOC().trimmed() == QLatin1String("S");
    // A mask is copied only when the account asks for that code, so a mask left on an account that
    // does not use it never reaches the caller.
    if (a.conCCosto)
        a.mascaraCCosto = c.CHKCCosto().trimmed();
    if (a.conANegoc)
        a.mascaraANegoc = c.CHKANegoc().trimmed();
    return a;
}

bool VerificoCentroCosto(QString &codigo, QString &nombre, const QString &mascara,
                         const QString &titulo)
{
    return verificoCentro(kCentroCosto, false, codigo, nombre, mascara, titulo);
}

bool VerificoAreaNegocio(QString &codigo, QString &nombre, const QString &mascara,
                         const QString &titulo)
{
    return verificoCentro(kAreaNegocio, true, codigo, nombre, mascara, titulo);
}

// A refused account comes back with both flags false and an empty name, so the same lines that
// show an accepted account also blank and close everything for a refused one.
bool AnalizoCuenta(QLineEdit &cuenta, QLabel &nombre, QLineEdit &ccosto, QLabel &nombreCCosto,
                   QLineEdit &anegoc, QLabel &nombreANegoc, const QString &tipos,
                   CuentaAnalizada &analisis, const QString &titulo)
{
    analisis = AnalizoCuenta(cuenta.text(), tipos, titulo);
    if (!analisis.aceptada)
        cuenta.clear();
    cuenta.setText(cuenta.text().trimmed());
    nombre.setText(analisis.nombre);
    // Each pass handles one code field with its label and flag. An open field keeps its text,
    // which may belong to the previous account and is checked when its own verification runs.
    for (auto [campo, rotulo, abierto] : {std::tuple{&ccosto, &nombreCCosto, analisis.conCCosto},
                                          std::tuple{&anegoc, &nombreANegoc, analisis.conANegoc}}) {
        if (!abierto) {
            campo->clear();
            rotulo->clear();
        }
        // This state is what verificoCampo reads later to decide whether the field needs checking.
        campo->setEnabled(abierto);
    }
    return analisis.aceptada;
}

namespace {

// Works on copies and writes them back whatever the outcome, so a completed code replaces the
// typed one and a refusal empties both field and label. A disabled field passes untouched.
bool verificoCampo(QLineEdit &campo, QLabel &nombre, bool area, const QString &mascara,
                   const QString &titulo)
{
    if (!campo.isEnabled())
        return true;
    QString codigo = campo.text();
    QString hallado;
    const bool bien = area ? VerificoAreaNegocio(codigo, hallado, mascara, titulo)
                           : VerificoCentroCosto(codigo, hallado, mascara, titulo);
    campo.setText(codigo);
    nombre.setText(hallado);
    return bien;
}

} // namespace

bool VerificoCentroCosto(QLineEdit &campo, QLabel &nombre, const QString &mascara,
                         const QString &titulo)
{
    return verificoCampo(campo, nombre, false, mascara, titulo);
}

bool VerificoAreaNegocio(QLineEdit &campo, QLabel &nombre, const QString &mascara,
                         const QString &titulo)
{
    return verificoCampo(campo, nombre, true, mascara, titulo);
}

} // namespace RutinasPemrin
