/*
 * Prints a cash flow that spreads open vouchers, values, funds balances and free concepts over up
 * to six date columns. Imprimo builds a Corrida, whose Corro runs the sections in a fixed order.
 * Each section turns its amounts into a Montos, adds it to the shared accumulation levels with
 * sumo, and takes a level back with tomo when that group's total is due. The grand total is left
 * for the end, where it becomes a running cash position. The level asked for only hides lines: the
 * sums are the same at each level.
 */
#include "ProyeccionCashFlow.h"

#include "AbiertosProyeccion.h"
#include "ConceptosCashFlow.h"
#include "ConsultaGestion.h"
#include "DatosGenerales.h"
#include "PaginasListado.h"
#include "Recordset.h"
#include "RegistroListado.h"
#include "RutinasBaseDatos.h"
#include "RutinasImpresionImportes.h"
#include "RutinasPemrinFondos.h"
#include "RutinasSarvelTiposComprobante.h"
#include "TablasFilas.h"
#include "TextosProyeccion.h"

#include <QStringList>

#include <algorithm>
#include <initializer_list>
#include <optional>
#include <vector>

namespace ProyeccionCashFlow {

namespace {

using ProyeccionSaldos::Cubetas;
using TextosProyeccion::FechaCorta;
using TextosProyeccion::FechaLarga;
using Fila = AbiertosProyeccion::Fila;
using Montos = std::array<double, 7>; // from 1

// The accumulation levels: the item, the party, the section (or one concept), the block's
// subtotal (or one funds account), the net of receivables and payables, the grand total.
enum Nivel { kItem, kParte, kSeccion, kSubtotal, kNeto, kTotal, kNiveles };

// A printed line is 31 columns of label, six amounts of 14 and a total of 16, 131 in all.
constexpr int kAnchoRotulo = 31;
// Cells 1 to 11 describe the item, 12 to 17 hold the six amounts and 18 the line's total; cell 0
// is not filled here.
constexpr int kCeldas = 18;
constexpr int kPrimerMonto = 12;

// Slot 0 is skipped because the columns count from 1. The exact comparison with zero works because
// the sums are rounded at each addition.
bool todoCero(const Montos &m)
{
    return std::all_of(m.begin() + 1, m.end(), [](double v) { return v == 0; });
}

// The side of the current-account sections: its tables, its documented kind and its sign.
struct Lado
{
    const char *partes;
    const char *libro;
    const char *columna;
    const char *documentada;
    bool clientes;
};
constexpr Lado kClientes{"CLIENTES", "CTACLI", "CLIENTE", "DC", true};
constexpr Lado kProveedores{"PROVEEDO", "CTAPRO", "PROVEEDOR", "DA", false};

// One run of the listing. It keeps references to the output, the request and the columns, so all
// three must outlive it. Money is received with a plus sign and paid with a minus sign throughout,
// which is what lets the net and the final position be plain sums.
class Corrida final
{
public:
    // The heading callback reads the code ranges from this object, so rangos must have run before
    // the first line is printed.
    Corrida(RegistroListado &r, const Pedido &p, const Cubetas &c)
        : m_r(r), m_p(p), m_c(c), m_d(Decimales(p)),
          m_pag(r, QStringLiteral("Cash-Flow"), [this](bool primera) { encabezado(primera); })
    {
        CeldasListado.assign(std::size_t(kCeldas + 1), QString());
    }

    // The sections are chained with &&, so the first one that returns false ends the run. Their
    // order carries the arithmetic: each subtotal takes what the sections just before it left in
    // kSubtotal, while kNeto goes on gathering over both blocks until it is taken after the
    // payables.
    bool Corro(const std::function<bool()> &cancelo)
    {
        m_cancelo = cancelo;
        const ConceptosCashFlow::Lectura conceptos =
            ConceptosCashFlow::Leo(m_p.conceptos, QStringLiteral("Cash-Flow"));
        rangos();
        // The values section counts for both blocks, since it prints received values in the first
        // and the company's own in the second. A run with values alone therefore still gets both
        // subtotals and the net.
        const bool cobrar = m_p.secciones[kDeudora] || m_p.secciones[kDeudoraDocumentada] ||
                            m_p.secciones[kValores];
        const bool pagar = m_p.secciones[kAcreedora] || m_p.secciones[kAcreedoraDocumentada] ||
                           m_p.secciones[kValores];
        const bool bien =
            seccionCuenta(kDeudora, kClientes, false, QStringLiteral("CUENTA CORRIENTE A COBRAR"),
                          1) &&
            seccionCuenta(kDeudoraDocumentada, kClientes, true,
                          QStringLiteral("CUENTA CORRIENTE DOCUMENTADA"), 1) &&
            seccionValores(QStringLiteral("C"), QStringLiteral("VALORES A DEPOSITAR"), 1) &&
            (!cobrar || total(kSubtotal, QStringLiteral("  SUBTOTAL"))) &&
            seccionCuenta(kAcreedora, kProveedores, false,
                          QStringLiteral("CUENTA CORRIENTE A PAGAR"), -1) &&
            seccionCuenta(kAcreedoraDocumentada, kProveedores, true,
                          QStringLiteral("CUENTA CORRIENTE DOCUMENTADA"), -1) &&
            seccionValores(QStringLiteral("P"), QStringLiteral("VALORES A PAGAR"), -1) &&
            (!pagar || (total(kSubtotal, QStringLiteral("  SUBTOTAL")) &&
                        total(kNeto, QStringLiteral("   NETO")))) &&
            (!m_p.secciones[kFondos] || fondos()) &&
            (!m_p.secciones[kOtrosConceptos] || otros(conceptos)) && final();
        // The pages are closed on each outcome, and Cierro is told whether the whole chain reached
        // its end without an interruption.
        return m_pag.Cierro(bien && !m_interrumpido);
    }

private:
    RegistroListado &m_r;
    const Pedido &m_p;
    const Cubetas &m_c;
    const int m_d;
    PaginasListado m_pag;
    std::function<bool()> m_cancelo;
    bool m_interrumpido = false;
    std::array<Montos, kNiveles> m_niveles{};
    // Every amount placed in the columns during the run.
    double m_colocado = 0;
    QString m_cliDesde, m_cliHasta, m_proDesde, m_proHasta;

    // Rounding at each step keeps the sums equal to the printed figures and lets opposite amounts
    // cancel to exactly zero: 10.10 + 20.20 - 30.30 would otherwise leave a tiny remainder in
    // binary and print a line of zeros.
    double redondeo(double v) const { return TextosProyeccion::Redondeo(v, m_d); }

    // Asked before each party, row, value, account or concept. An interruption is remembered, so a
    // later false from the callback does not resume the run. An empty callback means the run
    // cannot be interrupted this way.
    bool sigo()
    {
        if (m_cancelo && m_cancelo())
            m_interrumpido = true;
        return !m_interrumpido && !m_pag.terminado();
    }

    void rangos()
    {
        m_cliDesde = m_p.clienteDesde;
        // Filling with 'z' makes a short upper bound take in the longer codes that begin with it:
        // "12" becomes "12zzzzz", and an empty bound becomes seven 'z'. Codes of seven characters
        // or more stay as they are.
        m_cliHasta = m_p.clienteHasta.leftJustified(7, QLatin1Char('z'));
        m_proDesde = m_p.proveedorDesde;
        m_proHasta = m_p.proveedorHasta.leftJustified(7, QLatin1Char('z'));
        clsConexion &cn = Gestion();
        // The bounds are passed as members because the adjusted values serve twice, in the first
        // page's heading and in the queries of seccionCuenta.
        RutinasBaseDatos::AjustoRangoExistente(QStringLiteral("CLIENTE"), QStringLiteral("CTACLI"),
                                               m_cliDesde, m_cliHasta, cn);
        RutinasBaseDatos::AjustoRangoExistente(
            QStringLiteral("PROVEEDOR"), QStringLiteral("CTAPRO"), m_proDesde, m_proHasta, cn);
    }

    // ---- the page ----

    void encabezado(bool primera)
    {
        const QString &titulo = m_c.titulo;
        m_pag.linea(QString(std::max<qsizetype>(0, (132 - titulo.size()) / 2), u' ') + titulo);
        if (primera) {
            m_pag.linea(QStringLiteral("Desde-Hasta Proveedor : ") + m_proDesde +
                        QStringLiteral(" - ") + m_proHasta);
            m_pag.linea(QStringLiteral("Desde-Hasta Cliente   : ") + m_cliDesde +
                        QStringLiteral(" - ") + m_cliHasta);
            m_pag.linea(QStringLiteral("Moneda                : Convertido a ") +
                        (m_p.extranjera ? QStringLiteral("Moneda Extranjera")
                                        : QStringLiteral("Moneda Local")));
        }
        m_pag.linea(m_pag.raya());
        QString limites = QStringLiteral("Numero  Razon Social").leftJustified(kAnchoRotulo);
        QString rotulos =
            QStringLiteral("CC F.Emi. Comprobante   F.Vto.").leftJustified(kAnchoRotulo);
        for (int b = 1; b <= m_c.cantidad; ++b) {
            limites += FechaLarga(m_c.limites[std::size_t(b)]).rightJustified(14);
            // A label keeps its last 14 characters, or is filled with blanks on the left, so that
            // it ends where the amounts below it end.
            rotulos += m_c.rotulos[std::size_t(b)].rightJustified(16).right(14);
        }
        m_pag.linea(limites);
        m_pag.linea(rotulos + QStringLiteral("       T O T A L"));
        if (primera) {
            // The column titles of the spreadsheet destinations ride on the heading's last rule.
            const char *const titulos[] = {
                "Numero",      "Razon Social",  "Telefono",          "CM",    "Descripcion", "CV",
                "Descripcion", "Fecha Emision", "Fecha Vencimiento", "Letra", "Comprobante"};
            // Text cells begin with "$" and date cells with "|", while amounts are set as numbers;
            // the lines further down follow the same marks.
            for (std::size_t i = 0; i < std::size(titulos); ++i)
                CeldasListado[1 + i] = QStringLiteral("$") + QLatin1String(titulos[i]);
            for (int b = 1; b <= 6; ++b)
                CeldasListado[std::size_t(kPrimerMonto + b - 1)] =
                    QStringLiteral("$") + FechaLarga(m_c.limites[std::size_t(b)]);
            CeldasListado[kCeldas] = QStringLiteral("$TOTAL");
        }
        m_pag.linea(m_pag.raya());
    }

    // The label is cut at 31 characters, so that a long name cannot push the amounts out of their
    // columns. The last figure is the sum of the six columns, added with rounding.
    QString texto(const QString &rotulo, const Montos &m) const
    {
        QString t = rotulo.leftJustified(kAnchoRotulo, u' ', true);
        double suma = 0;
        for (int b = 1; b <= 6; ++b) {
            t += RutinasImpresion::FormateoImporte(qint16(m_d), m[std::size_t(b)], 14);
            suma = redondeo(suma + m[std::size_t(b)]);
        }
        return t + RutinasImpresion::FormateoImporte(qint16(m_d), suma, 16);
    }
    // The total is passed in rather than added up here because the final line's columns are
    // running balances, whose sum would mean nothing.
    void celdasMontos(const Montos &m, double suma)
    {
        for (int b = 1; b <= 6; ++b)
            CeldasListado[std::size_t(kPrimerMonto + b - 1)] =
                CeldaListado::Numero(m[std::size_t(b)]);
        CeldasListado[kCeldas] = CeldaListado::Numero(suma);
    }
    double suma(const Montos &m) const
    {
        double s = 0;
        for (int b = 1; b <= 6; ++b)
            s = redondeo(s + m[std::size_t(b)]);
        return s;
    }
    bool linea(const QString &texto) { return m_pag.lugar() && m_pag.linea(texto); }
    // A line of amounts, the cells `celdas` (from 1) with them; nothing when all are zero.
    bool montos(const QString &rotulo, const Montos &m, const QStringList &celdas,
                bool conCeldas = true)
    {
        // A line of zeros counts as done, not as a failure, so the callers' chains go on. Each
        // column is tested, not the sum: 100 in one column and -100 in another still print, with a
        // total of 0.
        if (todoCero(m))
            return true;
        // Room is asked for before the cells are filled, because the page heading writes into the
        // same CeldasListado.
        if (!m_pag.lugar())
            return false;
        if (conCeldas) {
            for (qsizetype i = 0; i < celdas.size(); ++i)
                CeldasListado[std::size_t(1 + i)] = celdas[i];
            celdasMontos(m, suma(m));
        }
        return m_pag.linea(texto(rotulo, m));
    }
    // A total line: its cells only when the output exports the totals.
    bool lineaTotal(const QString &rotulo, const Montos &m)
    {
        return montos(rotulo, m, {QStringLiteral("$") + rotulo.trimmed()},
                      m_r.ExportarTotales != 0);
    }

    // ---- the levels ----

    // The amounts added to the levels (an item's to every one) and to what the run placed.
    void sumo(const Montos &m, std::initializer_list<int> niveles = {kItem, kParte, kSeccion,
                                                                     kSubtotal, kNeto, kTotal})
    {
        for (const int n : niveles)
            for (int b = 1; b <= 6; ++b)
                m_niveles[std::size_t(n)][std::size_t(b)] =
                    redondeo(m_niveles[std::size_t(n)][std::size_t(b)] + m[std::size_t(b)]);
        m_colocado = redondeo(m_colocado + suma(m));
    }
    // Reads a level and empties it in one step. A group that ends without this call leaks its
    // amounts into the next group, so the callers take the level even when they do not print it.
    Montos tomo(int nivel) { return std::exchange(m_niveles[std::size_t(nivel)], Montos{}); }

    // A subtotal or the net: printed up to level 4 when some line came before it.
    bool total(int nivel, const QString &rotulo)
    {
        // Taken before the tests, so that a hidden subtotal is still emptied.
        const Montos m = tomo(nivel);
        return m_p.nivel > 4 || !m_pag.impreso() || lineaTotal(rotulo, m);
    }

    // The column of the date (from 1); 0 after the last limit.
    int columna(const QDate &fecha) const
    {
        for (int b = 1; b <= m_c.cantidad; ++b)
            if (!fecha.isValid() || m_c.limites[std::size_t(b)] >= fecha)
                return b;
        return 0;
    }
    Montos en(const QDate &fecha, double importe) const
    {
        Montos m{};
        // An amount dated after the last limit leaves all columns at zero, so it reaches neither
        // the levels nor m_colocado.
        if (const int b = columna(fecha); b > 0)
            m[std::size_t(b)] = redondeo(importe);
        return m;
    }

    // ---- the current accounts ----

    std::vector<Fila> filas(const Lado &l, const QString &parte) const
    {
        Recordset rst;
        RutinasBaseDatos::AbroRecordsetGestion(
            rst,
            QStringLiteral("SELECT ") + AbiertosProyeccion::Columnas() +
                (l.clientes ? QStringLiteral(",FECANULACION") : QString()) +
                QStringLiteral(" FROM ") + QLatin1String(l.libro) + QStringLiteral(" WHERE ") +
                QLatin1String(l.columna) +
                QStringLiteral("=? ORDER BY CABEZA,CODCABEZA,APLICADO,CODAPLICAD"),
            {parte});
        std::vector<Fila> filas;
        for (; rst.Abierto() && !rst.Eof(); rst.MoveNext()) {
            Fila f = AbiertosProyeccion::LeoFila(rst, !m_p.extranjera, m_d);
            // A cancelled customer voucher counts zero, here and as a later row of another.
            if (l.clientes && !rst.Fields(13).isNull() && rst.Fields(13).toDate().isValid())
                f.total = f.saldo = f.saldoML = f.saldoME = 0;
            filas.push_back(f);
        }
        return filas;
    }

    // What the cash flow asks of a voucher of the side's section: both sides' receipts and
    // payment orders add nothing to what is spread, and when paid in one instalment they fall on
    // their plan's day.
    AbiertosProyeccion::Reglas reglas(const Lado &l, bool documentada) const
    {
        return {.cuentas = documentada ? QStringLiteral("D") : QStringLiteral("C"),
                .documentada = QLatin1String(l.documentada),
                .sinCuotas = {QStringLiteral("RC"), QStringLiteral("OP")},
                .conSigno = true,
                .decimales = m_d,
                .anticipos = m_p.anticipos,
                .ambosDocumentados = true,
                .unaCuotaEnSuPlan = true,
                .sinCodigoSuma = true};
    }

    // Walks the parties of the range and, for each, weighs its ledger rows, spreads what is open
    // over the columns and adds it with the sign of the side. Level 1 prints each voucher, levels
    // 1 and 2 the party's total, levels 1 to 3 the section's. A section that was not asked for
    // returns true, so the chain in Corro goes on.
    bool seccionCuenta(Seccion s, const Lado &l, bool documentada, const QString &titulo, int signo)
    {
        if (!m_p.secciones[std::size_t(s)])
            return true;
        const QString tabla = QLatin1String(l.partes);
        const QString desde = l.clientes ? m_cliDesde : m_proDesde;
        const QString hasta = l.clientes ? m_cliHasta : m_proHasta;
        QVariantList valores;
        const QString where =
            RutinasBaseDatos::ArmoRangoWhere(QStringLiteral("NUMERO"), desde, hasta, {}, valores);
        // NUMERO settles ties between equal names or groups, so the order stays the same from run
        // to run.
        const QString orden = m_p.orden == QLatin1String("R")   ? QStringLiteral("RAZONSOC,NUMERO")
                              : m_p.orden == QLatin1String("A") ? QStringLiteral("AGRUPA,NUMERO")
                                                                : QStringLiteral("NUMERO");
        Recordset partes;
        RutinasBaseDatos::AbroRecordsetGestion(
            partes,
            QStringLiteral("SELECT NUMERO,RAZONSOC,TELEFONOS FROM ") + tabla + where +
                QStringLiteral(" ORDER BY ") + orden,
            valores);
        for (; partes.Abierto() && !partes.Eof(); partes.MoveNext()) {
            if (!sigo())
                return false;
            const QString numero = partes.Fields(0).toString().trimmed();
            const QString nombre = partes.Fields(1).toString().trimmed();
            const QString telefonos = partes.Fields(2).toString().trimmed();
            // The values before hold no party: the party's total starts from nothing.
            tomo(kParte);
            bool cabecera = false;
            const std::vector<Fila> todas = filas(l, numero);
            const AbiertosProyeccion::Reglas r = reglas(l, documentada);
            for (std::size_t i = 0; i < todas.size(); ++i) {
                // The first row is not asked about because the party itself has just been.
                if (i > 0 && !sigo())
                    return false;
                // Every row is weighed as a voucher of its own, the rows after it added.
                std::size_t ultima = i;
                const std::optional<AbiertosProyeccion::Comprobante> abierto =
                    AbiertosProyeccion::Leo(todas, ultima, r);
                if (!abierto)
                    continue;
                const Montos m =
                    ProyeccionSaldos::Reparto(abierto->abierto, m_c, QStringLiteral("P"), m_d);
                Montos item{};
                // A payable of 500 enters as -500, so the net of both blocks is their plain sum.
                for (int b = 1; b <= 6; ++b)
                    item[std::size_t(b)] = m[std::size_t(b)] * signo;
                sumo(item);
                // The item level holds this voucher alone and must be emptied before the next one,
                // also when the level asked for prints no vouchers.
                const Montos propio = tomo(kItem);
                if (m_p.nivel != 1 || todoCero(propio))
                    continue;
                // The party's heading waits for its first printed voucher, and the exchange lets
                // it out once; a party with nothing to show leaves no heading behind.
                if (!std::exchange(cabecera, true) &&
                    !linea(numero.leftJustified(7) + QLatin1Char(' ') + nombre +
                           QStringLiteral(" Tel.: ") + telefonos))
                    return false;
                const Fila &f = todas[i];
                const QString comprobante =
                    RutinasDorsel::FormateoNumeroCorto(f.nroReal, DatosGenerales.PAIS);
                if (!montos(f.condicion.leftJustified(2) + QLatin1Char(' ') +
                                FechaCorta(f.emision) + QLatin1Char(' ') + comprobante +
                                QLatin1Char(' ') + FechaCorta(f.vencimiento),
                            propio,
                            {QStringLiteral("$") + numero, QStringLiteral("$") + nombre,
                             QStringLiteral("$") + telefonos, QStringLiteral("$") + f.codAplicado,
                             QStringLiteral("$") + abierto->codigo.left(15).trimmed(),
                             QStringLiteral("$") + f.condicion,
                             QStringLiteral("$") + abierto->condicion.left(30).trimmed(),
                             QStringLiteral("|") + FechaLarga(f.emision),
                             QStringLiteral("|") + FechaLarga(f.vencimiento),
                             QStringLiteral("$") + f.letra, QStringLiteral("$") + comprobante}))
                    return false;
            }
            const Montos parte = tomo(kParte);
            // At level 1 a rule separates the total from the vouchers above it; at level 2 the
            // totals follow one another without rules. A party whose columns are all zero prints
            // neither.
            if (m_p.nivel <= 2 && !todoCero(parte) &&
                ((m_p.nivel == 1 && !linea(m_pag.raya())) ||
                 !lineaTotal(nombre + QStringLiteral(" TOTAL"), parte)))
                return false;
        }
        return totalSeccion(titulo);
    }

    // Closes a section or one of the other concepts. The level is emptied even when its line is
    // hidden, at level 4 and above, so the next section starts from zero.
    bool totalSeccion(const QString &titulo)
    {
        const Montos m = tomo(kSeccion);
        return m_p.nivel > 3 || lineaTotal(titulo + QLatin1Char(' '), m);
    }

    // ---- the values ----

    // "C" a value received, "P" one of the company's own.
    static QString claseValor(const QString &codigo)
    {
        // The SI341 row holds the description in its first 15 characters and the class in the one
        // after them. A row too short to have that character gives an empty class, which matches
        // neither section.
        return RutinasPemrin::LeoFuncionTablas(QStringLiteral("SI341") + codigo).mid(15, 1);
    }

    // The line of a value or an own cheque: its date, number and due date.
    bool valor(const QString &codigo, const QDate &fecha, const QString &numero,
               const QDate &vencimiento, const Montos &m)
    {
        sumo(m);
        const Montos propio = tomo(kItem);
        if (m_p.nivel != 1)
            return true;
        const QString descripcion =
            RutinasPemrin::LeoFuncionTablas(QStringLiteral("SI341") + codigo).left(15).trimmed();
        return montos(QStringLiteral("  ") + FechaCorta(fecha) + QLatin1Char(' ') +
                          numero.leftJustified(13) + QLatin1Char(' ') + FechaCorta(vencimiento),
                      propio,
                      {{},
                       {},
                       {},
                       QStringLiteral("$") + codigo,
                       QStringLiteral("$") + descripcion,
                       {},
                       {},
                       QStringLiteral("|") + FechaLarga(fecha),
                       QStringLiteral("|") + FechaLarga(vencimiento),
                       {},
                       QStringLiteral("$") + numero});
    }

    // Called once for each class: the same rows are read both times and claseValor picks those of
    // the section. Only values without a FECDEN take part, and the ranges of customers and
    // suppliers do not limit them.
    bool seccionValores(const QString &clase, const QString &titulo, int signo)
    {
        if (!m_p.secciones[kValores])
            return true;
        Recordset rst;
        RutinasBaseDatos::AbroRecordsetGestion(
            rst,
            QStringLiteral("SELECT CODVALOR,SUCVALOR,NROVALOR,FECHA,FVTO,IMPLOCAL,IMPEXTR FROM "
                           "VALOR WHERE FECDEN IS NULL ORDER BY CODVALOR,SUCVALOR,NROVALOR"),
            {});
        for (; rst.Abierto() && !rst.Eof(); rst.MoveNext()) {
            if (!sigo())
                return false;
            const QString codigo = rst.Fields(0).toString().trimmed();
            if (claseValor(codigo) != clase)
                continue;
            const double importe = rst.Fields(m_p.extranjera ? 6 : 5).toDouble();
            const QDate vence = rst.Fields(4).toDate();
            // The signed amount falls in the column of its due date; a value without one goes to
            // the first column.
            if (!valor(codigo, rst.Fields(3).toDate(),
                       RutinasDorsel::FormateoNumeroCorto(rst.Fields(1).toString() +
                                                              rst.Fields(2).toString(),
                                                          DatosGenerales.PAIS),
                       vence, en(vence, importe * signo)))
                return false;
        }
        return totalSeccion(titulo);
    }

    // ---- the funds accounts ----

    bool fondos()
    {
        Recordset cuentas;
        RutinasBaseDatos::AbroRecordsetGestion(
            cuentas,
            QStringLiteral("SELECT NROCUENTA,TIPOCUENTA,NOMCUENTA FROM PLANCTAS WHERE TIPOCUENTA "
                           "IN ('B','E') ORDER BY TIPOCUENTA,NROCUENTA"),
            {});
        for (; cuentas.Abierto() && !cuentas.Eof(); cuentas.MoveNext()) {
            if (!sigo())
                return false;
            const QString cuenta = cuentas.Fields(0).toString().trimmed();
            const bool banco = cuentas.Fields(1).toString().trimmed() == QLatin1String("B");
            double local = 0, extranjero = 0;
            // The far date takes in the movements entered ahead as well; those not yet due are
            // then undone one by one below.
            RutinasPemrin::CalculoSaldoCuentaFondos(QDate(3099, 12, 31), cuenta, local, extranjero,
                                                    cuentas.Fields(1).toString().trimmed());
            double saldo = redondeo(m_p.extranjera ? extranjero : local);
            // Movements from the period columns on are still to come: the balance is the one
            // before them, and a bank's own cheques among them fall in their own columns.
            const QDate desde = banco ? m_c.limites[1] : m_c.limites[2];
            Recordset movimientos;
            if (desde.isValid())
                RutinasBaseDatos::AbroRecordsetGestion(
                    movimientos,
                    QStringLiteral("SELECT FECHA,FVTO,DH,IMPLOCAL,IMPEXTR,CODCOMP,NROCOMP FROM "
                                   "MOVFDOSI WHERE CUENTA=? ORDER BY FECHA,CODIGO,CASA,NUMERO,"
                                   "LETRA,RNG"),
                    {cuenta});
            for (; movimientos.Abierto() && !movimientos.Eof(); movimientos.MoveNext()) {
                const QDate fecha = movimientos.Fields(0).toDate();
                const QDate vence = movimientos.Fields(1).toDate();
                // For a bank, either date on or after the cut is enough; the other accounts go by
                // the movement's date alone.
                const bool fuera =
                    banco ? (vence.isValid() && vence >= desde) || fecha >= desde : fecha >= desde;
                if (!fuera)
                    continue;
                const bool credito =
                    movimientos.Fields(2).toString().trimmed() == QLatin1String("H");
                const double importe = movimientos.Fields(m_p.extranjera ? 4 : 3).toDouble();
                // Undoes the movement: a credit had lowered the balance, so it is added back. With
                // a balance of 1000 that already includes an own cheque of 300 not yet due, the
                // balance returns to 1300 and the cheque enters its own column as -300.
                saldo = redondeo(saldo + (credito ? importe : -importe));
                const QString codigo = movimientos.Fields(5).toString().trimmed();
                // Only own cheques due from the cut on are placed again. The other movements
                // undone stay out of the projection. The due date is passed twice, so it also
                // shows as the line's date.
                if (banco && vence.isValid() && vence >= desde &&
                    claseValor(codigo) == QLatin1String("P") &&
                    !valor(codigo, vence, movimientos.Fields(6).toString().trimmed(), vence,
                           en(vence, credito ? -importe : importe)))
                    return false;
            }
            Montos m{};
            // The balance is available cash, so it goes to the first column.
            m[1] = saldo;
            sumo(m);
            tomo(kItem);
            // Holds the balance and the cheques that valor has just added, so the account's line
            // shows both: 1300 in the first column and -300 in the cheque's, in the example above.
            const Montos linea = tomo(kSubtotal);
            if (m_p.nivel <= 4 && !todoCero(linea) &&
                ((m_p.nivel == 1 && !this->linea(m_pag.raya())) ||
                 !lineaTotal(cuentas.Fields(2).toString().trimmed() + QStringLiteral("  "), linea)))
                return false;
        }
        // The accounts were also added to these two levels. Left there, their balances would show
        // up in the section total of the first of the other concepts.
        tomo(kParte);
        tomo(kSeccion);
        return true;
    }

    // ---- the other concepts ----

    bool otros(const ConceptosCashFlow::Lectura &conceptos)
    {
        for (const ConceptosCashFlow::Concepto &c : conceptos.conceptos) {
            if (!sigo())
                return false;
            if (c.concepto.trimmed().isEmpty())
                continue;
            // A concept is a section of its own, outside the blocks and their net.
            sumo(en(ConceptosCashFlow::Fecha(c), c.importe), {kSeccion, kTotal});
            if (!totalSeccion(c.concepto))
                return false;
        }
        return true;
    }

    // The running cash position: each column with those before it.
    bool final()
    {
        Montos m = tomo(kTotal);
        // Goes from left to right so that each column adds one that is already accumulated. The
        // columns after the last one in use stay at zero.
        for (int b = 2; b <= m_c.cantidad; ++b)
            m[std::size_t(b)] = redondeo(m[std::size_t(b)] + m[std::size_t(b - 1)]);
        if (todoCero(m))
            return true;
        if (!m_pag.lugar())
            return false;
        if (m_r.ExportarTotales != 0) {
            CeldasListado[1] = QStringLiteral("$TOTAL");
            celdasMontos(m, m_colocado);
        }
        QString t = QStringLiteral("    TOTAL").leftJustified(kAnchoRotulo);
        for (int b = 1; b <= 6; ++b)
            t += RutinasImpresion::FormateoImporte(qint16(m_d), m[std::size_t(b)], 14);
        return m_pag.linea(t + RutinasImpresion::FormateoImporte(qint16(m_d), m_colocado, 16));
    }
};

} // namespace

// Foreign amounts have two decimals; local ones follow the company's setting. Corrida keeps the
// result for all its rounding and formatting.
int Decimales(const Pedido &p)
{
    return p.extranjera ? 2 : DatosGenerales.DecimalImporte;
}

// Fills the columns for the analysis type and the reference date; Imprimo needs columns read this
// way before it can spread anything. The result is that of LeoCubetas.
bool Columnas(const Pedido &p, ProyeccionSaldos::Cubetas &c)
{
    return ProyeccionSaldos::LeoCubetas(QStringLiteral("P"), p.analisis, p.referencia, c);
}

bool Imprimo(RegistroListado &r, const Pedido &p, const ProyeccionSaldos::Cubetas &c,
             const std::function<bool()> &cancelo)
{
    // Every voucher asks its code, its condition and the condition's plan: the run reads each of
    // those rows once.
    const RutinasPemrin::FilasTablasRetenidas filas(
        {QStringLiteral("SI121"), QStringLiteral("SI081"), QStringLiteral("SI161")});
    // The retained rows are a named local declared before the run, so they last until Corro has
    // returned and the run is gone.
    Corrida corrida(r, p, c);
    return corrida.Corro(cancelo);
}

} // namespace ProyeccionCashFlow
