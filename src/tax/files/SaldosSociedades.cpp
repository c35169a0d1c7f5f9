/*
 * Builds fixed-width files of debtor and creditor balances, with an optional control listing.
 * Genero handles the debtors first and then the creditors: consulta yields the balances from
 * largest to smallest, and each one is sorted into a local or foreign Acumulado that keeps
 * records, count and totals in memory. The listing is printed while the rows are read, through
 * Control. The files are opened only after both sides and the listing have ended well, so a stop
 * before then leaves no output behind.
 */
#include "SaldosSociedades.h"

#include "ApoyoLibros.h"
#include "ArchivosDeSalida.h"
#include "Conexiones.h"
#include "DatosGenerales.h"
#include "PaginasListado.h"
#include "Recordset.h"
#include "RegistroListado.h"
#include "RutinasBaseDatos.h"
#include "RutinasGeneralesRedondeo.h"
#include "RutinasGeneralesTextos.h"
#include "RutinasImpresionImportes.h"

#include <QIODevice>

#include <algorithm>
#include <array>

namespace SaldosSociedades {

namespace {

using namespace RegistroFijo;

// The fields leave no gaps: 11 characters, 50 from position 12 and 15 from position 62 end at 76.
// Debtors add the constant at 77, which is why the record length depends on the side.
RegistroFijo::Tabla tabla(bool deudores, QChar marca)
{
    RegistroFijo::Tabla t{deudores ? 77 : 76,
                          {Texto(1, 11), Texto(12, 50), NumeroFijo(62, 15, 2, QString(marca))}};
    if (deudores)
        t.campos.push_back(Constante(77, QStringLiteral("0")));
    return t;
}

// The position in kGrupos carries meaning: Genero takes indexes 0 and 1 as debtors, 2 and 3 as
// creditors, with the foreign group after the local one. Reordering the entries would send
// balances to the wrong file.
struct Grupo
{
    const char *archivo;
    const char *descripcion;
    const char *listado; // 18 characters
};
// Local and foreign debtors, local and foreign creditors.
constexpr std::array<Grupo, 4> kGrupos{{
    {"DeuLoc.TXT", "Deudores Locales (G.P.J. V9.0 R1)", "Deudor Local      "},
    {"DeuExt.TXT", "Deudores del Exterior (G.P.J. V9.0 R1)", "Deudor Exterior   "},
    {"AcrLoc.TXT", "Acreedores Locales (G.P.J. V9.0 R1)", "Acreedor Local    "},
    {"AcrExt.TXT", "Acreedores del Exterior (G.P.J. V9.0 R1)", "Acreedor Exterior "},
}};

// One group's results while the rows are read. The total includes what went into otros, and cuenta
// counts records, not parties: it reaches at most 21, twenty parties and the "Otros" record.
struct Acumulado
{
    QByteArray registros;
    qint32 cuenta = 0;
    double total = 0, otros = 0;
};

QString importe(double valor)
{
    return RutinasImpresion::FormateoImporte(DatosGenerales.DecimalImporte, valor, 16);
}

double redondeo(double valor)
{
    return RutinasGenerales::RedondeoImportes(valor);
}

// The balances of one side at the date, largest first.
QString consulta(bool deudores, bool conSucursal)
{
    // The %1 is the number of decimals. The same rounded expression is used to select, filter and
    // sort, so a balance that rounds to zero is left out by the HAVING.
    const QString saldo =
        deudores ? QStringLiteral("ROUND(CAST(SUM(CTACLICOMP.TOTALML * CTACLICOMP.SIGNO * "
                                  "CTACLICOMP.SIGNOSALDO) AS NUMERIC),%1)")
                 : QStringLiteral("ROUND(CAST(SUM(CTAPROCOMP.TOTALML * CTAPROCOMP.SIGNO * "
                                  "CTAPROCOMP.SIGNOSALDO) AS NUMERIC),%1)");
    const QString s = saldo.arg(DatosGenerales.DecimalImporte);
    // Debtors are cut off by issue date and creditors, below, by booking date. In both queries the
    // date placeholder comes before the branch one, the order in which Genero fills its values.
    if (deudores)
        return QStringLiteral("SELECT CLIENTES.CUIT,CLIENTES.RAZONSOC,") + s +
               QStringLiteral(" AS SALDO FROM CTACLICOMP,CLIENTES WHERE CTACLICOMP.FECEMISION<=?") +
               (conSucursal ? QStringLiteral(" AND SUBSTR(CTACLICOMP.NROREAL,1,4)=?") : QString()) +
               QStringLiteral(" AND CLIENTES.NUMERO=CTACLICOMP.CLIENTE GROUP BY CLIENTES.CUIT,"
                              "CLIENTES.RAZONSOC HAVING ") +
               s + QStringLiteral(">0 ORDER BY ") + s +
               QStringLiteral(" DESC,CLIENTES.CUIT,CLIENTES.RAZONSOC");
    return QStringLiteral("SELECT PROVEEDO.CUIT,PROVEEDO.RAZONSOC,") + s +
           QStringLiteral(" AS SALDO FROM CTAPROCOMP,PROVEEDO WHERE CTAPROCOMP.FECCONTAB<=?") +
           (conSucursal ? QStringLiteral(" AND SUBSTR(CTAPROCOMP.NROREAL,1,4)=?") : QString()) +
           QStringLiteral(" AND PROVEEDO.NUMERO=CTAPROCOMP.PROVEEDOR GROUP BY PROVEEDO.CUIT,"
                          "PROVEEDO.RAZONSOC HAVING ") +
           s + QStringLiteral(">0 ORDER BY ") + s +
           QStringLiteral(" DESC,PROVEEDO.CUIT,PROVEEDO.RAZONSOC");
}

// The control listing: it writes the page headings, lines and totals, and closes the listing with
// its outcome.
class Control
{
public:
    // The heading callback captures this to print through m_pag, so the object must stay where it
    // was built; a copy or a move would leave the callback pointing at the old one.
    Control(RegistroListado &r, const QDate &hasta)
        : m_r(r), m_pag(r, QStringLiteral("Listado Soporte Magnetico Sociedades"),
                        [this, fecha = hasta.toString(QStringLiteral("dd/MM/yyyy"))](bool) {
                            const QString guiones(131, u'-');
                            const QString t = QStringLiteral("Saldos a Fecha : ") + fecha;
                            // Centres the 27 characters of the text on 132: (132 - 27) / 2 = 52
                            // spaces.
                            m_pag.linea(QString((132 - t.size()) / 2, u' ') + t);
                            m_pag.linea(guiones);
                            m_pag.linea(QStringLiteral(
                                "C.U.I.T.        Razon Social                                     "
                                "                     SALDO"));
                            m_pag.linea(guiones);
                        })
    {
    }

    // False when the listing was stopped by the user or failed.
    bool Linea(const QString &texto) { return m_pag.lineaDeControl(texto); }

    // The && stops at the first line refused. The label is padded to 75 characters, the place
    // where the amount starts in a party's line (15 + 1 + 58 + 1), so totals fall under the
    // balances.
    bool Total(const QString &rotulo, double valor)
    {
        const QString guiones(131, u'-');
        return Linea(guiones) &&
               Linea(QString(QStringLiteral(" Total ") + rotulo).leftJustified(75) +
                     importe(valor)) &&
               Linea(guiones);
    }

    void Termino(bool bien) { PaginasListado::Termino(m_r, bien && m_pag.impreso()); }

private:
    RegistroListado &m_r;
    PaginasListado m_pag;
};

} // namespace

const RegistroFijo::Tabla &Tabla(bool deudores, QChar marca)
{
    // The four combinations are built once, on the first call. A mark other than '.' selects the
    // table with the comma.
    static const RegistroFijo::Tabla tablas[2][2] = {
        {tabla(false, QLatin1Char(',')), tabla(false, QLatin1Char('.'))},
        {tabla(true, QLatin1Char(',')), tabla(true, QLatin1Char('.'))}};
    return tablas[deudores ? 1 : 0][marca == QLatin1Char('.') ? 1 : 0];
}

std::optional<QByteArray> ArmoRegistro(bool deudores, const QString &identificador,
                                       const QString &nombre, double saldo, QChar marca,
                                       QString *motivo)
{
    // Keeps the last 11 digits and pads shorter ones with spaces on the left: 13 digits lose the
    // first two, 9 get two spaces, and an empty identifier gives 11 spaces.
    const QString digitos =
        RutinasGenerales::DejoSoloDigitos(identificador, DatosGenerales.PAIS).right(11);
    std::vector<Valor> valores = {digitos.rightJustified(11), nombre, saldo};
    // The empty value pairs with the constant field, so that a debtor's record has as many values
    // as its table has fields.
    if (deudores)
        valores.emplace_back();
    return RegistroFijo::ArmoRegistro(Tabla(deudores, marca), valores, Forma::Fijo, FinLinea::CRLF,
                                      motivo);
}

// Returns true for a cancelled run too, with resultado.cancelado set; false means a failure.
bool Genero(const Pedido &p, const std::function<bool()> &cancelo, Resultado &resultado,
            const std::function<void(const QString &)> &proceso)
{
    resultado = Resultado();
    const auto informo = [&proceso](const QString &t) {
        if (proceso)
            proceso(t);
    };
    std::array<Acumulado, kGrupos.size()> grupos;
    // Built in place with emplace, which Control needs because its callback holds its address. It
    // stays empty when no listing was asked for.
    std::optional<Control> control;
    if (p.listado)
        control.emplace(*p.listado, p.hasta);
    double general = 0;
    // Closes the listing, if there is one, and returns true so that a cancel can return it
    // directly. The failure paths write "termino(false) && false" to close the listing and still
    // return false.
    const auto termino = [&](bool bien) {
        if (control)
            control->Termino(bien);
        return true;
    };
    for (const bool deudores : {true, false}) {
        if (!(deudores ? p.deudores : p.acreedores))
            continue;
        informo(deudores ? QStringLiteral("Calculado Saldos Deudores")
                         : QStringLiteral("Calculado Saldos Acreedores"));
        // The order must follow the placeholders of consulta, and the branch is added under the
        // same condition that puts its placeholder in the query.
        QVariantList valores{p.hasta};
        if (!p.sucursal.isEmpty())
            valores << p.sucursal;
        Recordset rst;
        RutinasBaseDatos::AbroRecordsetAsincronico(rst, consulta(deudores, !p.sucursal.isEmpty()),
                                                   valores, 3, 3, *ConexionGestionData);
        informo(deudores ? QStringLiteral("Generando Soporte Deudores")
                         : QStringLiteral("Generando Soporte Acreedores"));
        const std::size_t primero = deudores ? 0 : 2;
        // The group of the last line printed for this side, empty until there is one; it tells
        // when a subtotal is due.
        std::optional<std::size_t> anterior;
        for (; !rst.Eof(); rst.MoveNext()) {
            if (cancelo && cancelo()) {
                resultado.cancelado = true;
                return termino(false);
            }
            const QString nombre = rst.Texto(QStringLiteral("RAZONSOC")).trimmed();
            const QString identificador = rst.Texto(QStringLiteral("CUIT")).trimmed();
            const double saldo = redondeo(rst.Fields(QStringLiteral("SALDO")).toDouble());
            // The balance is rounded again after conversion to double, so the test is repeated on
            // the value that will be written.
            if (saldo <= 0)
                continue;
            // Tested on the identifier as stored, before ArmoRegistro strips it to digits.
            const bool exterior = identificador.startsWith(QLatin1String("50")) ||
                                  identificador.startsWith(QLatin1String("55"));
            const std::size_t g = primero + (exterior ? 1 : 0);
            Acumulado &a = grupos[g];
            // Rows arrive largest first, so the first 20 of a group are its largest and the 21st
            // onwards add to otros. Local and foreign are counted apart: 25 local and 3 foreign
            // debtors leave 5 in the local otros and none in the foreign.
            if (a.cuenta >= kMayores) {
                a.otros = redondeo(a.otros + saldo);
            } else {
                QString motivo;
                const auto r =
                    ArmoRegistro(deudores, identificador, nombre, saldo, p.marca, &motivo);
                if (!r) {
                    ApoyoLibros::Paro(nombre + QStringLiteral(": ") + motivo, kTitulo);
                    return termino(false) && false;
                }
                a.registros += *r;
                ++a.cuenta;
            }
            // Added whether or not the party got a record of its own, so the totals cover the
            // "Otros" part as well.
            a.total = redondeo(a.total + saldo);
            general = redondeo(general + saldo);
            if (!control)
                continue;
            // A group's running total each time its lines give way to the other group's.
            if (anterior && *anterior != g && grupos[*anterior].cuenta > 0 &&
                !control->Total(QLatin1String(kGrupos[*anterior].listado),
                                grupos[*anterior].total)) {
                resultado.cancelado = true;
                return termino(false);
            }
            anterior = g;
            // Every party read is listed, including those that the file only carries inside
            // "Otros".
            if (!control->Linea(identificador.leftJustified(15, u' ', true) + u' ' +
                                nombre.leftJustified(58, u' ', true) + u' ' + importe(saldo))) {
                resultado.cancelado = true;
                return termino(false);
            }
        }
        // Only now is the rest of each group complete. The groups have separate buffers, so the
        // order of the two does not affect the files; within each, "Otros" comes last.
        for (const std::size_t g : {primero + 1, primero}) {
            Acumulado &a = grupos[g];
            if (a.otros == 0)
                continue;
            QString motivo;
            const auto r = ArmoRegistro(deudores, QString(), QStringLiteral("Otros"), a.otros,
                                        p.marca, &motivo);
            if (!r) {
                ApoyoLibros::Paro(QStringLiteral("Otros: ") + motivo, kTitulo);
                return termino(false) && false;
            }
            a.registros += *r;
            ++a.cuenta;
        }
        if (control) {
            // The loop prints a subtotal only when the group changes, so the last group listed
            // still lacks its own. Without any line there is nothing to total.
            bool sigue =
                !anterior || grupos[*anterior].cuenta == 0 ||
                control->Total(QLatin1String(kGrupos[*anterior].listado), grupos[*anterior].total);
            // The side's total is printed only when both groups have records; with one alone it
            // would repeat the subtotal above.
            if (sigue && grupos[primero].cuenta > 0 && grupos[primero + 1].cuenta > 0)
                sigue =
                    control->Total(deudores ? QStringLiteral("Deudor") : QStringLiteral("Acreedor"),
                                   redondeo(grupos[primero].total + grupos[primero + 1].total));
            if (!sigue) {
                resultado.cancelado = true;
                return termino(false);
            }
        }
    }
    if (control) {
        // With no records at all the grand total and its closing rule are left out.
        const bool alguno = std::any_of(grupos.begin(), grupos.end(),
                                        [](const Acumulado &a) { return a.cuenta > 0; });
        if (alguno && !control->Linea(QStringLiteral(" TOTAL GENERAL ").leftJustified(75) +
                                      importe(general))) {
            resultado.cancelado = true;
            return termino(false);
        }
        if (alguno)
            control->Linea(QString(131, u'-'));
        // The result of the closing rule is not looked at above; a stop at that point is picked up
        // here from the listing's own flag.
        resultado.cancelado = p.listado->Cancelado;
        termino(!resultado.cancelado);
        if (resultado.cancelado)
            return true;
    }
    ArchivosDeSalida archivos(kTitulo);
    // Each file of a requested side is written even if its group is empty, which gives a file of
    // zero bytes and a summary entry with count 0.
    for (std::size_t g = 0; g < kGrupos.size(); ++g) {
        if (!(g < 2 ? p.deudores : p.acreedores))
            continue;
        const QString ruta = p.carpeta + QLatin1String(kGrupos[g].archivo);
        QIODevice *archivo = archivos.Abro(ruta);
        if (!archivo || archivo->write(grupos[g].registros) != grupos[g].registros.size())
            return false;
        resultado.resumen.Agrego(ruta, QLatin1String(kGrupos[g].descripcion), grupos[g].cuenta);
    }
    if (!archivos.Confirmo()) {
        // The entries were added before the files had their final names, so they are discarded
        // when Confirmo fails.
        resultado.resumen = ResumenArchivos();
        return false;
    }
    return true;
}

} // namespace SaldosSociedades
