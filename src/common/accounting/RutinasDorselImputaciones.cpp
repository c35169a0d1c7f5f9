/*
 * Loads, stores, deletes and checks the accounting lines of a voucher, held in a fixed-size table
 * of text cells. The rows live in IMPUTAC under supplier, internal number and code, and saving
 * replaces whatever is stored under that key. The balance, debit-total and rounding routines work
 * on tables in memory; neither load nor save calls them, so a caller runs them itself. Side "D" is
 * debit, and where credits are summed any other side counts as credit.
 */
#include "RutinasDorselImputaciones.h"

#include "ApoyoRutinas.h"
#include "Conexiones.h"
#include "DatosGenerales.h"
#include "Dialogos.h"
#include "NumerosYParametros.h"
#include "RutinasBaseDatos.h"
#include "RutinasGeneralesNumeros.h"
#include "RutinasGeneralesRedondeo.h"
#include "RutinasSarvelCuentas.h"

#include <algorithm>

namespace RutinasDorsel {

namespace {

using namespace Imputacion;
using RutinasGenerales::RedondeoDecimales;

// A row counts as a line when its account has some non-blank character; side and amounts play no
// part.
bool esLinea(const std::array<QString, kCeldas> &fila)
{
    // Asked of every row of the table, most of them empty: the account's blanks are skipped
    // where they stand rather than trimmed into a text of their own.
    const QString &cuenta = fila[Cuenta];
    return std::any_of(cuenta.cbegin(), cuenta.cend(), [](QChar c) { return !c.isSpace(); });
}

double numeroCelda(const QString &texto)
{
    return RutinasGenerales::ConviertoNumero(texto);
}

} // namespace

// Gives debits minus credits in each currency, so a balanced entry ends at zero: a debit of 100
// with credits of 60 and 30 runs 100, 40, 10.
void SaldosImputaciones(const ArregloLineas &lineas, double &saldoLocal, double &saldoExtranjero)
{
    saldoLocal = 0;
    saldoExtranjero = 0;
    for (int f = 0; f < lineas.Filas(); ++f) {
        if (lineas.Vacia(f))
            continue;
        // In a table too narrow to have the side column, lines are taken as credits.
        const bool debe =
            lineas.Columnas() > Imputacion::DH && lineas(f, Imputacion::DH) == QLatin1String("D");
        const double signo = debe ? 1.0 : -1.0;
        // A column the table lacks reads as zero, so a table without foreign amounts can still be
        // summed.
        const auto celda = [&](int c) {
            return c < lineas.Columnas() ? RutinasGenerales::ConviertoNumero(lineas(f, c)) : 0.0;
        };
        // Rounding after each addition keeps the binary remainders of decimal amounts from piling
        // up.
        saldoLocal =
            RutinasGenerales::RedondeoImportes(saldoLocal + signo * celda(Imputacion::ImporteML));
        saldoExtranjero = RutinasGenerales::RedondeoDosDecimales(
            saldoExtranjero + signo * celda(Imputacion::ImporteME));
    }
}

bool CuentaNoImputableLodo(const QString &cuenta)
{
    // The pointer is tested before State() is called on it, and outside this one setup no query is
    // made.
    if (DatosGenerales.NMOD.trimmed() != QLatin1String("LODO") ||
        DatosGenerales.ImpProv != QLatin1String("C") || !ConexionContabilidad ||
        ConexionContabilidad->State() != 1)
        return false;
    Recordset rst;
    // The row count is tested first, so the field is read only when the account was found; an
    // unknown account gives false.
    return RutinasBaseDatos::AbroRecordset(
               rst, QStringLiteral("SELECT IMPUTABLE FROM CUENTAS WHERE NROCUENTA = ?"), {cuenta},
               3, 3, *ConexionContabilidad) != 0 &&
           rst.Texto(QStringLiteral("IMPUTABLE")) == QLatin1String("N");
}

void LeoImputaciones(const QString &proveedor, const QString &nroInterno, const QString &codigo,
                     TablaImputaciones &tabla)
{
    // Emptied before the query, so a voucher without rows, or a recordset that did not open, ends
    // in a blank table.
    tabla = {};
    Recordset rst;
    RutinasBaseDatos::AbroRecordset(
        rst,
        QStringLiteral("SELECT IMPUTACION, CCOSTOS, ANEGOCIO, DH, IMPORTEML, IMPORTEME, CONCEPTO "
                       "FROM IMPUTAC WHERE PROVEEDOR = ? AND NROINTERNO = ? AND CODIGO = ? "
                       "ORDER BY RENGLON"),
        {proveedor.trimmed(), nroInterno, codigo}, 3, 3, Gestion());
    int i = 0;
    // The index follows the recordset, not the lines loaded: continue still advances it, so a
    // refused account leaves a blank row in its place. Code that walks the table must skip blank
    // rows, not stop at the first.
    for (; rst.Abierto() && !rst.Eof(); rst.MoveNext(), ++i) {
        // Tested before tabla[i] is touched, as kFilas is the limit of the index; the rows already
        // loaded stay.
        if (i == kFilas) {
            Dialogos::MsgBox(QStringLiteral("El asiento del comprobante tiene más de %1 renglones; "
                                            "sólo se cargan los primeros.")
                                 .arg(kFilas),
                             Dialogos::Icono::Exclamacion, QStringLiteral("Imputaciones"));
            break;
        }
        auto &fila = tabla[i];
        QString cuenta = rst.Texto(QStringLiteral("IMPUTACION"));
        if (CuentaNoImputableLodo(cuenta.trimmed())) {
            Dialogos::MsgBox(QStringLiteral("La cuenta ") + cuenta.trimmed() +
                                 QStringLiteral(" es NO IMPUTABLE"),
                             Dialogos::Icono::Informacion, QString());
            continue;
        }
        const RutinasSarvel::CuentaContable c = RutinasSarvel::LeoCuentaContable(cuenta);
        fila[Cuenta] = cuenta;
        fila[NombreCuenta] = c.Nombre;
        // An account whose lookup fails is marked, not dropped, and the rest of its line still
        // loads.
        if (!c.Ok)
            fila[MarcaCuenta] = QStringLiteral("CI");
        QString nombre;
        // A stored centre is loaded only when the account asks for one; otherwise the cell stays
        // blank, and saving this table again stores the line without it. The area below follows
        // the same rule.
        if (c.ExigeCentro == QLatin1String("S")) {
            fila[CCosto] = rst.Texto(QStringLiteral("CCOSTOS")).trimmed();
            if (!RutinasSarvel::LeoCentroCostos(fila[CCosto], nombre, false))
                fila[MarcaCentro] = QStringLiteral("CI");
        }
        if (c.ExigeArea == QLatin1String("S")) {
            fila[ANegocio] = rst.Texto(QStringLiteral("ANEGOCIO")).trimmed();
            // Centre and area share one mark cell, so "CI" there means that at least one of the
            // two lookups failed.
            if (!RutinasSarvel::LeoAreaNegocio(fila[ANegocio], nombre, false))
                fila[MarcaCentro] = QStringLiteral("CI");
        }
        fila[DH] = rst.Texto(QStringLiteral("DH"));
        // The cell holds formatted text, which later sums convert back, so they work from the
        // formatted amount and not from the stored double.
        fila[ImporteML] = RutinasGenerales::FormateoPatron(
            rst.Fields(QStringLiteral("IMPORTEML")).toDouble(), DatosGenerales.FormatoImportes);
        fila[ImporteME] = RutinasGenerales::FormateoPatron(
            rst.Fields(QStringLiteral("IMPORTEME")).toDouble(), ApoyoRutinas::kPatronME);
        fila[Concepto] = rst.Texto(QStringLiteral("CONCEPTO")).trimmed();
    }
}

bool EliminoImputaciones(const QString &proveedor, const QString &nroInterno, const QString &codigo)
{
    return RutinasBaseDatos::EjecutoSentencia(
        Gestion().DeleteFrom +
            QStringLiteral(" IMPUTAC WHERE PROVEEDOR = ? AND NROINTERNO = ? AND CODIGO = ?"),
        {proveedor.trimmed(), nroInterno, codigo}, Gestion(), QStringLiteral("Eliminando asiento"));
}

bool GraboImputaciones(const QString &proveedor, const QString &nroInterno, const QString &codigo,
                       const TablaImputaciones &tabla)
{
    using RutinasBaseDatos::ValorTexto;
    // The old rows go first, so numbering can restart at 001 and lines taken out of the table do
    // not survive. When the delete fails nothing is inserted.
    if (!EliminoImputaciones(proveedor, nroInterno, codigo))
        return false;
    int renglon = 0;
    for (const auto &fila : tabla) {
        const double ml = numeroCelda(fila[ImporteML]);
        const double me = numeroCelda(fila[ImporteME]);
        // One non-zero amount is enough to keep a line. The number advances only past this test,
        // so table rows 0, 2 and 5 are stored as 001, 002 and 003.
        if (!esLinea(fila) || (ml == 0 && me == 0))
            continue;
        ++renglon;
        // RENGLON is padded to three digits so that text order agrees with line order when
        // LeoImputaciones sorts by it: "010" follows "009", while "10" would come before "9".
        if (!RutinasBaseDatos::EjecutoSentencia(
                QStringLiteral("INSERT INTO IMPUTAC (PROVEEDOR,NROINTERNO,CODIGO,RENGLON,"
                               "IMPUTACION,CCOSTOS,ANEGOCIO,DH,IMPORTEML,IMPORTEME,CONCEPTO) "
                               "VALUES (?,?,?,?,?,?,?,?,?,?,?)"),
                {ValorTexto(proveedor), ValorTexto(nroInterno), ValorTexto(codigo),
                 QString::number(renglon).rightJustified(3, QLatin1Char('0')),
                 ValorTexto(fila[Cuenta]), ValorTexto(fila[CCosto]), ValorTexto(fila[ANegocio]),
                 ValorTexto(fila[DH]), ml, me, ValorTexto(fila[Concepto])},
                Gestion(), QStringLiteral("Grabando Imputaciones")))
            return false;
    }
    return true;
}

bool ControloImputaciones(const TablaImputaciones &tabla, double totalML, double totalME)
{
    if (DatosGenerales.TotalAst != QLatin1String("S"))
        return true;
    double debeML = 0;
    double debeME = 0;
    for (const auto &fila : tabla) {
        // Only debits are added, so a true result does not say that the entry balances;
        // SaldosImputaciones gives that.
        if (!esLinea(fila) || fila[DH] != QLatin1String("D"))
            continue;
        debeML = ApoyoRutinas::RedondeoML(debeML + numeroCelda(fila[ImporteML]));
        debeME = RutinasGenerales::RedondeoDosDecimales(debeME + numeroCelda(fila[ImporteME]));
    }
    const struct
    {
        double diferencia;
        int decimales;
        const char *moneda;
    } controles[] = {
        {ApoyoRutinas::RedondeoML(totalML - debeML), DatosGenerales.DecimalImporte, "Local"},
        {RutinasGenerales::RedondeoDosDecimales(totalME - debeME), 2, "Extranjera"}};
    // Local is tested before foreign and the first difference ends the check. It is total minus
    // debits: a total of 100 with debits of 90 reports 10, and debits beyond the total give a
    // negative figure.
    for (const auto &c : controles) {
        if (c.diferencia == 0)
            continue;
        Dialogos::MsgBox(
            QStringLiteral("Total de Debitos en Moneda ") + QString::fromLatin1(c.moneda) +
                QStringLiteral(" No coincide Con el Total del Comprobante.\n"
                               "Existe una diferencia de: ") +
                RutinasGenerales::FormateoNumero(c.diferencia, static_cast<qint16>(c.decimales)),
            Dialogos::Icono::Informacion, QStringLiteral("Control de Imputaciones"));
        return false;
    }
    return true;
}

void AjustoRedondeoImputaciones(TablaImputaciones &tabla)
{
    int debe = 0;
    int haber = 0;
    for (const auto &fila : tabla)
        if (esLinea(fila))
            ++(fila[DH] == QLatin1String("D") ? debe : haber);
    // Entries of one or two lines, or with lines on one side only, are left as they are.
    if (debe + haber < 3 || debe == 0 || haber == 0)
        return;
    // A tie goes to the credit side: two debits and two credits pick "H".
    const QString lado = debe > haber ? QStringLiteral("D") : QStringLiteral("H");

    // Per currency: its cell, decimals and tolerance, the running balance and the line that
    // absorbs it.
    struct Moneda
    {
        Celda celda;
        qint16 decimales;
        double tolerancia;
        double saldo = 0;
        int fila = -1;
        double mayor = 0;
    };
    const qint16 decimalesML = DatosGenerales.DecimalImporte;
    // Without decimals the smallest local difference is already 1, which a tolerance of 0.1 would
    // never let through.
    Moneda monedas[] = {{ImporteML, decimalesML, decimalesML == 0 ? 1.0 : 0.1},
                        {ImporteME, 2, 0.1}};
    for (int i = 0; i < kFilas; ++i) {
        const auto &fila = tabla[i];
        if (!esLinea(fila))
            continue;
        for (Moneda &m : monedas) {
            const double importe = numeroCelda(fila[m.celda]);
            m.saldo = RedondeoDecimales(
                m.saldo + (fila[DH] == QLatin1String("D") ? importe : -importe), m.decimales);
            // The strict comparison keeps the first of equal amounts. When the chosen side has no
            // positive amount in a currency, fila stays at -1 and that currency is not adjusted.
            if (fila[DH] == lado && importe > 0 && importe > m.mayor) {
                m.mayor = importe;
                m.fila = i;
            }
        }
    }
    // Each currency corrects its own line, so the local and foreign differences may land on
    // different rows.
    for (const Moneda &m : monedas) {
        // The 1e-9 admits a balance equal to the tolerance whose binary value falls slightly above
        // it. A larger one, such as 0.50 against 0.1, is left in the entry.
        if (m.fila < 0 || m.saldo == 0 || std::abs(m.saldo) > m.tolerancia + 1e-9)
            continue;
        auto &fila = tabla[m.fila];
        // Debits beyond credits: a credit line grows, a debit line shrinks; and the reverse.
        const bool crece = (m.saldo > 0) == (fila[DH] != QLatin1String("D"));
        const double importe = numeroCelda(fila[m.celda]);
        fila[m.celda] = RutinasGenerales::FormateoNumero(
            RedondeoDecimales(importe + (crece ? 1 : -1) * std::abs(m.saldo), m.decimales),
            m.decimales);
    }
}

} // namespace RutinasDorsel
