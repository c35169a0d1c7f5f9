/*
 * Prints the notes that match a request's dates, codes, letters and customers and, while
 * pre-printed numbering is on, replaces each one's internal number with its printed one.
 * ImprimoNotas frees abandoned holds, lists the keys and takes them one at a time: leoNota fills a
 * Nota, and imprimoNota reserves it, prints it through DocumentoNota and then renumbers it. The
 * Nota is shared by reference with the document, so what is stored in it before a print or mailing
 * is what comes out. Hold, number and renumbering go in short transactions on ConexionGestion,
 * none of them open while paper prints or the user is asked for a number. A reason for skipping a
 * note gathers in the shared result, which is shown at the end.
 */
#include "ImpresionNotasDiferencia.h"

#include "ClsClientes.h"
#include "ClsCuentaCorriente.h"
#include "ClsVendedor.h"
#include "ComprobantePendiente.h"
#include "Conexiones.h"
#include "CorridaComprobante.h"
#include "DatosGenerales.h"
#include "Dialecto.h"
#include "Dialogos.h"
#include "EncriptaBarras.h"
#include "PieImpresion.h"
#include "Recordset.h"
#include "RegistroListado.h"
#include "RutinasBaseDatos.h"
#include "RutinasDorselAutorizaciones.h"
#include "RutinasDorselCodigosAfip.h"
#include "RutinasDorselDuplicados.h"
#include "RutinasDorselIdentificadores.h"
#include "RutinasDorselImporteEnLetras.h"
#include "RutinasDorselImpresion.h"
#include "RutinasDorselNumeracion.h"
#include "RutinasDorselPercepciones.h"
#include "RutinasDorselTasas.h"
#include "RutinasDorselTextos.h"
#include "RutinasGeneralesDatosGenerales.h"
#include "RutinasGeneralesFechas.h"
#include "RutinasGeneralesNumeros.h"
#include "RutinasSarvelTiposComprobante.h"
#include "SaldosImpagos.h"
#include "TablasBusquedas.h"
#include "TablasFilas.h"
#include "Transaccion.h"
#include "clsConexion.h"

#include <QScopeGuard>
#include <QTime>

#include <algorithm>

namespace ImpresionNotasDiferencia {

namespace {

constexpr int kTextos = 71;
constexpr int kNumeros = 71;
// Number slots 0 to 23 of an item line. Paraguay's branch of CamposItem writes up to slot 23, so
// this size cannot shrink without moving those amounts.
constexpr int kNumerosItem = 24;

bool paisEs(const char *pais)
{
    return DatosGenerales.PAIS.trimmed() == QLatin1String(pais);
}

bool preimpresa()
{
    // Any value other than "S", blank included, counts as pre-printed numbering. The answer
    // decides whether notes are held and renumbered, and whether those already numbered are left
    // out.
    return DatosGenerales.VariosPre.trimmed() != QLatin1String("S");
}

QString fechaCorta(const QDate &d)
{
    // An invalid date prints as blank.
    return d.isValid() ? d.toString(QStringLiteral("dd/MM/yy")) : QString();
}

QString nombreMoneda(const QString &moneda)
{
    // Only "E" gives the foreign name; any other value falls to the local currency.
    return (moneda == QLatin1String("E") ? DatosGenerales.MonedaExt : DatosGenerales.MonedaLocal)
        .trimmed();
}

// The code of a note as its print reads it.
struct CodigoImpreso
{
    QString codigo, descripcion, tipo, formato, stock, letraIva;
    int casilla = 1;
};

std::optional<CodigoImpreso> leoCodigo(const QString &codigo)
{
    // The row is read by fixed columns: description in 0 to 14, type in 15 and 16, number slot in
    // 18, format in 20, stock mark in 21 and VAT letter in 48. The type is left untrimmed because
    // leoNota compares it as it stands with the requested one.
    const QString f = RutinasPemrin::LeoFuncionTablas(QStringLiteral("SI121") + codigo);
    if (f.isEmpty())
        return std::nullopt;
    // Trailing blanks may be missing from the row, so it is padded to 100 to make each column
    // below exist.
    const QString fila = f.leftJustified(100);
    return CodigoImpreso{codigo,
                         fila.left(15).trimmed(),
                         fila.mid(15, 2),
                         fila.mid(20, 1).trimmed(),
                         fila.mid(21, 1).trimmed(),
                         fila.mid(48, 1),
                         fila.mid(18, 1).toInt()};
}

// One note being printed, as read, with what its print works out.
struct Nota
{
    ClsCtaclicomp comprobante;
    ClsCtacli aplicacion;
    ClsClientes cliente;
    ClsVendedor vendedor;
    CodigoImpreso codigo;
    QString condicionIva; // the tax-condition row
    double d = 1;         // 1 taxes shown apart, 0 included in the subtotals
    QString condicionVenta, provincia, aplicado, numero, barras, hora;
    QString correo; // the customer's address for vouchers
    QDate emision, vencimiento;
    QString p, o; // the print currency's suffix and the other's ("ML", "ME")
    ArregloLineas tasasML = RutinasDorsel::TablaTasasVacia();
    ArregloLineas tasasME = RutinasDorsel::TablaTasasVacia();
    ArregloLineas percepciones;
    QStringList conceptos; // with the applied voucher's number in place of their "/"

    QString Cliente() const { return comprobante.CLIENTE(); }
    double Columna(const char *nombre, const QString &moneda) const
    {
        // The column name is the base plus the currency suffix, so "GRAVT1" with "ML" reads
        // GRAVT1ML. A suffix other than "ML" or "ME" would name no column of this scheme.
        return comprobante.Propiedad(QLatin1String(nombre) + moneda).toDouble();
    }
    QString DeCliente(const char *columna) const
    {
        return cliente.Propiedad(QLatin1String(columna)).toString().trimmed();
    }
    const ArregloLineas &Tasas(const QString &moneda) const
    {
        return moneda == QLatin1String("ML") ? tasasML : tasasME;
    }
    // The subtotal of a currency: taxed and untaxed, the taxes too when they are not apart.
    double Subtotal(const QString &moneda) const
    {
        // With 100 taxed, 20 untaxed and 21 of VAT, D = 1 gives 120 and the 21 shows elsewhere,
        // while D = 0 gives 100 + 20 + 21 = 141. Total and subtotal therefore differ by the taxes
        // only when D is 1.
        return Columna("GRAVT1", moneda) + Columna("NOGRAVT1", moneda) +
               (Columna("IMPINT", moneda) + Columna("IVAT1", moneda) + Columna("IVANOIT1", moneda) +
                Columna("PERCIVA", moneda)) *
                   (1 - d);
    }
    // Paraguay's split of the subtotal: the exempt part and each rate with its VAT when the
    // taxes are not apart.
    std::array<double, 3> Partes(const QString &moneda) const
    {
        using RutinasDorsel::SumoTasa;
        const ArregloLineas &t = Tasas(moneda);
        // Taxed amount of one rate, plus its VAT when D is 0: 100 with 10 of VAT gives 110 then,
        // and 100 when D is 1.
        const auto tasa = [&](qint16 k) {
            return SumoTasa(k, t, QStringLiteral("GR")) +
                   SumoTasa(k, t, QStringLiteral("IV")) * (1 - d);
        };
        // The order is fixed, exempt first, then rate 1, then rate 2: CamposItem and CamposPie
        // pick the parts by position.
        return {Columna("NOGRAVT1", moneda) + SumoTasa(0, t, QStringLiteral("SI")), tasa(1),
                tasa(2)};
    }
};

// The note on the one print run: its code's copy rows of the print-format letter for its
// letter, on paper as many times as the customer's invoice copies, those marked for mail to the
// customer's voucher address; a header, one item line per concept (the amounts on the first)
// and the foot.
class DocumentoNota final : public CorridaComprobante::Documento
{
public:
    DocumentoNota(const Nota &n, bool conCorreo) : m_n(n), m_conCorreo(conCorreo) {}

    CorridaComprobante::CopiasDocumento Copias() const override
    {
        return {m_n.codigo.tipo, m_n.codigo.formato, m_n.comprobante.Letra(), m_n.codigo.tipo,
                m_n.codigo.descripcion};
    }
    bool Imprime(const CorridaComprobante::FilaCopia &fila) const override
    {
        return fila.Valorizada();
    }
    QString Titulo() const override { return kTitulo; }
    void PreparoSalida(const CorridaComprobante::FilaCopia &fila, RegistroListado &r) override
    {
        // Without mail the listing keeps its own mail fields and file name. The caller sets this
        // flag when it builds the document.
        if (!m_conCorreo)
            return;
        r.DatosMail[0] = fila.nombre;
        r.DatosMail[1] = RutinasDorsel::FormateoNumeroComprobante(m_n.numero, DatosGenerales.PAIS);
        r.DatosMail[2] = fechaCorta(m_n.emision);
        r.DatosMail[3] = m_n.Cliente();
        r.DatosMail[4] = m_n.DeCliente("RAZONSOC");
        r.MailDestinatarios = m_n.correo;
        // The file name joins customer, number and code, so with customer 0000012, number
        // 000300001234 and code ND it is CC0000012-000300001234-ND. The number is whatever the
        // note holds at that moment.
        r.PDFArchivo = QStringLiteral("CC") + m_n.Cliente() + QLatin1Char('-') + m_n.numero +
                       QLatin1Char('-') + m_n.codigo.codigo;
    }
    int VecesPorCopia(const CorridaComprobante::FilaCopia &) const override
    {
        // Text that is not a number, or a blank, gives 0 here.
        return m_n.DeCliente("COPIASFACT").toInt();
    }
    QString AvisoFormulario(const CorridaComprobante::FilaCopia &) const override
    {
        return QLatin1Char('\'') + m_n.comprobante.Letra() + QLatin1Char('\'');
    }
    // Must run before the header, item count, items or foot of a copy, since they read the row
    // through this pointer. The row is not copied, so it has to stay alive until the copy ends.
    void EmpiezoCopia(const CorridaComprobante::FilaCopia &fila) override { m_fila = &fila; }
    void CamposCabecera(const CorridaComprobante::Hoja &hoja, QStringList &t,
                        QList<double> &n) override;
    // Concepts beyond the item lines of the copy's format are not printed: a format with 2 lines
    // prints the first 2 even if the request brings more.
    int CantidadItems() const override { return std::min(m_fila->copia.lineasItems, kConceptos); }
    void CamposItem(int item, QStringList &t, QList<double> &n) override;
    QList<int> LineasItem(int, const RutinasDorsel::LineasImpresion &, int) const override
    {
        return {1};
    }
    void CamposPie(QStringList &t, QList<double> &n) override;

private:
    QString nombreCopia() const
    {
        // A copy row without a name prints under the description of the note's code.
        return m_fila->nombre.trimmed().isEmpty() ? m_n.codigo.descripcion : m_fila->nombre;
    }
    QString numeroImpreso() const
    {
        // A number still to be confirmed after the print is empty here and prints as blank,
        // instead of being formatted.
        return m_n.numero.isEmpty()
                   ? QString()
                   : RutinasDorsel::FormateoNumeroComprobante(m_n.numero, DatosGenerales.PAIS);
    }
    std::pair<QString, QString> autorizacion() const
    {
        QString cai, vencimiento;
        // The authorization is looked up by the note's number, so without one both texts stay
        // empty.
        if (!m_n.numero.isEmpty())
            RutinasDorsel::BuscoCAIComprobante(m_n.codigo.tipo, m_n.numero, m_n.comprobante.Letra(),
                                               cai, vencimiento, m_n.emision, false,
                                               DatosGenerales.PAIS);
        return {cai, vencimiento};
    }
    QStringList auxiliares() const
    {
        // Four empty slots are made beforehand for the routine to fill; header and foot copy
        // exactly these four.
        QStringList a(4);
        RutinasDorsel::CargoCamposAuxiliares(QStringLiteral("C"), m_n.cliente, a);
        return a;
    }

    // Held by reference, so the note must outlive the document. It also lets imprimoNota store a
    // confirmed number after the print and have the mailing use it.
    const Nota &m_n;
    const bool m_conCorreo;
    const CorridaComprobante::FilaCopia *m_fila = nullptr;
};

void DocumentoNota::CamposCabecera(const CorridaComprobante::Hoja &, QStringList &t,
                                   QList<double> &n)
{
    // Both lists are rebuilt for each copy, so a slot not assigned below prints empty or zero and
    // nothing carries over from the copy before.
    t = QStringList(kTextos);
    n = QList<double>(kNumeros, 0.0);
    const Nota &m = m_n;
    t[0] = DatosGenerales.NombreEmpresa.trimmed();
    t[1] = m.Cliente().leftJustified(7).left(7);
    t[2] = m.DeCliente("RAZONSOC");
    t[3] = m.DeCliente("DIRECCION");
    t[4] = m.DeCliente("CODPOSTAL");
    t[5] = m.DeCliente("LOCALIDAD");
    t[6] = m.provincia;
    // A customer without a tax number shows the tax condition in its place.
    t[7] = m.DeCliente("CUIT").isEmpty() ? m.condicionIva.left(15).trimmed() : m.DeCliente("CUIT");
    t[8] = m.DeCliente("IGRBRT");
    t[9] = m.condicionIva.left(15).trimmed();
    const QStringList aux = auxiliares();
    for (int i = 0; i < 4; ++i)
        t[10 + i] = aux.value(i);
    t[14] = nombreCopia();
    t[15] = numeroImpreso();
    t[16] = m.condicionVenta;
    t[17] = fechaCorta(m.emision);
    t[18] = fechaCorta(m.vencimiento);
    t[19] = m.DeCliente("COBRANZAS");
    t[20] = m.DeCliente("DOMENTREGA");
    t[25] = m.comprobante.Vendedor().trimmed();
    t[26] = m.vendedor.APEYNOM().trimmed();
    // The last letter of the suffix is the currency's: "ME" gives "E" and the foreign name, "ML"
    // gives "L" and the local one.
    t[27] = nombreMoneda(m.p.right(1) == QLatin1String("E") ? QStringLiteral("E")
                                                            : QStringLiteral("L"));
    t[28] = m.comprobante.Letra();
    t[37] = m_fila->copia.leyenda;
    t[38] = m.aplicado;
    t[39] = CorridaComprobante::TextoHoja(1, 1);
    if (m.emision.isValid()) {
        t[40] = m.emision.toString(QStringLiteral("dd"));
        t[41] = RutinasGenerales::NombreMes(m.emision.month());
        t[42] = m.emision.toString(QStringLiteral("yy"));
    }
    t[44] = m.DeCliente("CONTACTO");
    t[45] = m.DeCliente("TELEFONOS");
    t[46] = m.hora;
    t[48] = EncriptaBarras::ArmoTextoBarras(m.barras, EncriptaBarras::FuenteBarrasActual,
                                            DatosGenerales.PAIS, DatosGenerales.NMOD);
    t[49] = RutinasDorsel::ObtengoCodigoAFIP(m.codigo.codigo, m.comprobante.Letra(),
                                             DatosGenerales.PAIS);
    std::tie(t[50], t[51]) = autorizacion();
    // One of two boxes is marked: slot 52 when the note is due on its issue date, slot 53
    // otherwise. With a new date both dates are the same day, so slot 52 is the one marked.
    t[m.vencimiento == m.emision ? 52 : 53] = QStringLiteral("X");
    // This block has to stay last, as it overwrites the tax number, barcode and AFIP code slots
    // filled above and masks the text already in slot 8.
    if (paisEs("Z")) {
        t[7] = RutinasDorsel::FormateoCuit(m.DeCliente("CUIT"), m.cliente.CodigoCUIT());
        t[8] = RutinasGenerales::FormateoMascara(t[8], QStringLiteral("&&&.&&&.&&&"));
        const QString operacion =
            RutinasPemrin::LeoFuncionTablas(
                QStringLiteral("SI241") +
                m.comprobante.Propiedad(QStringLiteral("OPERACION")).toString().trimmed())
                .leftJustified(26);
        t[48] = operacion.left(20);
        t[49] = operacion.mid(20, 6);
    }
}

void DocumentoNota::CamposItem(int item, QStringList &t, QList<double> &n)
{
    t = QStringList(kTextos);
    n = QList<double>(kNumerosItem, 0.0);
    // Value() gives an empty text past the last concept, so spare item lines print blank.
    t[2] = t[39] = m_n.conceptos.value(item);
    // The amounts belong to the note and not to a concept, so they go once, on the first line;
    // repeating them would multiply what the reader adds up.
    if (item != 0)
        return;
    n[8] = n[10] = m_n.Subtotal(m_n.p);
    n[13] = n[15] = m_n.Subtotal(m_n.o);
    if (paisEs("P")) {
        const std::array<double, 3> p = m_n.Partes(m_n.p), o = m_n.Partes(m_n.o);
        for (int k = 0; k < 3; ++k) {
            // Print currency and other currency alternate: the exempt part goes in 16 and 17, rate
            // 1 in 18 and 19, rate 2 in 20 and 21.
            n[16 + 2 * k] = p[std::size_t(k)];
            n[17 + 2 * k] = o[std::size_t(k)];
        }
        // With no exempt part in the print currency, slots 22 and 23 carry each currency's
        // subtotal less its exempt part: a subtotal of 110 and 0 exempt gives 110. Otherwise both
        // stay 0.
        if (n[16] == 0) {
            n[22] = n[10] - n[16];
            n[23] = n[15] - n[17];
        }
    }
}

void DocumentoNota::CamposPie(QStringList &t, QList<double> &n)
{
    t = QStringList(kTextos);
    n = QList<double>(kNumeros, 0.0);
    const Nota &m = m_n;
    // The twelve amounts of a currency from slot `base` + 1 on.
    for (const auto &[moneda, base] : {std::pair{m.p, 0}, std::pair{m.o, 12}}) {
        // Base 0 fills slots 1 to 12 with the print currency and base 12 fills 13 to 24 with the
        // other. The total in the print currency lands in slot 10, which the amount in words reads
        // further down.
        n[base + 1] = m.Subtotal(moneda);
        n[base + 3] = n[base + 1];
        n[base + 5] = n[base + 3];
        n[base + 6] = m.Columna("IVAT1", moneda);
        n[base + 7] = m.Columna("IVANOIT1", moneda);
        n[base + 8] = m.Columna("IMPINT", moneda);
        n[base + 9] = m.Columna("PERCIVA", moneda);
        n[base + 10] = m.Columna("TOTAL", moneda);
        n[base + 11] = m.Columna("GRAVT1", moneda);
        n[base + 12] = m.Columna("NOGRAVT1", moneda);
        // Paraguay reuses the same slots for its split, so this must come after the general
        // assignments: exempt in 2, rate 1 in 3, the whole subtotal in 5 and rate 2 in 8, where
        // the internal tax was, with slot 7 cleared.
        if (paisEs("P")) {
            const std::array<double, 3> partes = m.Partes(moneda);
            n[base + 2] = partes[0];
            n[base + 3] = partes[1];
            n[base + 5] = n[base + 1];
            n[base + 7] = 0;
            n[base + 8] = partes[2];
        }
    }
    // Needs to follow the loop, which for Paraguay puts the other currency's exempt part in slot
    // 14 (12 + 2).
    n[14] = n[16] = 0;
    // The perception labels go to a list of their own, so that just slots 32 to 36 of it reach the
    // foot's texts.
    QStringList etiquetas(kTextos);
    RutinasDorsel::CargoPercepcionesImpresion(
        QStringLiteral("L"),
        m.p.right(1) == QLatin1String("E") ? QStringLiteral("E") : QStringLiteral("L"),
        m.percepciones, m.comprobante.Propiedad(QStringLiteral("COTIZACION")).toDouble(), 1, n,
        etiquetas, QStringLiteral("S"));
    n[42] = m.comprobante.Propiedad(QStringLiteral("COTIZACION")).toDouble();
    // The per-rate fields times D, none without VAT; the rates over the taxed amount.
    PieImpresion::CargoTasas(n, m.Tasas(m.p), m.d);
    // Set after CargoTasas, so these two slots print zero whatever it leaves in them.
    n[63] = n[64] = 0;

    t[0] = DatosGenerales.NombreEmpresa.trimmed();
    t[1] = m.condicionVenta;
    t[2] = fechaCorta(m.emision);
    t[3] = fechaCorta(m.vencimiento);
    const QString otra =
        m.p.right(1) == QLatin1String("E") ? QStringLiteral("L") : QStringLiteral("E");
    // Slot 6 names the print currency and slot 7 the other. For a note in "ME", otra is "L", so
    // slot 6 gets the foreign name and slot 7 the local one.
    t[6] = nombreMoneda(otra == QLatin1String("L") ? QStringLiteral("E") : QStringLiteral("L"));
    t[7] = nombreMoneda(otra);
    const QStringList aux = auxiliares();
    for (int i = 0; i < 4; ++i)
        t[9 + i] = aux.value(i);
    t[21] = nombreCopia();
    t[22] = numeroImpreso();
    t[25] = m_fila->copia.leyenda;
    // Spells out slot 10, the total in the print currency, so it has to run after the loop that
    // sets it.
    RutinasDorsel::ImporteEnLetrasFormato(n[10], QString(), m.DeCliente("IDIOMACOMP"),
                                          m_fila->copia.formato + QLatin1Char('P'), "262728", t, 26,
                                          3);
    t[29] = paisEs("Z") ? QString() : m.Cliente();
    t[30] = m.DeCliente("RAZONSOC");
    t[31] = EncriptaBarras::ArmoTextoBarras(m.barras, EncriptaBarras::FuenteBarrasActual,
                                            DatosGenerales.PAIS, DatosGenerales.NMOD);
    for (int k = 32; k <= 36; ++k)
        t[k] = etiquetas.value(k);
    std::tie(t[38], t[39]) = autorizacion();
}

// Why a note was left without its print or its printed number, for the end message.
void omito(SaldosImpagos::Resultado &r, const Nota &n, const QString &motivo)
{
    // Uses the key fields of the voucher record, so the voucher must have been read before a
    // reason is noted.
    r.omitidos << n.Cliente() + QLatin1Char(' ') + n.comprobante.NROINTERNO() + QLatin1Char(' ') +
                      n.comprobante.CODIGO() + QStringLiteral(": ") + motivo;
}

// The selected notes' keys, in the order they print.
struct Clave
{
    QString cliente, interno, codigo;
};

std::vector<Clave> seleccion(const Pedido &p)
{
    std::vector<Clave> claves;
    QStringList codigos;
    for (const QString &c : p.codigos)
        if (!c.trimmed().isEmpty())
            codigos << c.trimmed();
    // Without a code the IN list would be empty, which is not valid SQL, so nothing is selected.
    if (codigos.isEmpty())
        return claves;
    // The values are bound by position: each condition added below must append its value in the
    // same order as its "?".
    QVariantList valores{p.desde, p.hasta};
    QString sql = QStringLiteral("SELECT CLIENTE,NROINTERNO,CODIGO FROM CTACLICOMP WHERE "
                                 "FECEMISION>=? AND FECEMISION<=? AND CODIGO IN (");
    for (int i = 0; i < codigos.size(); ++i) {
        sql += i == 0 ? QStringLiteral("?") : QStringLiteral(",?");
        valores << codigos.at(i);
    }
    sql += QStringLiteral(") AND FECANULACION IS NULL");
    // "A" takes in the letters A, C and M, "B" just B, and any other value leaves the letter free.
    if (p.letras == QLatin1String("A"))
        sql += QStringLiteral(" AND LETRA IN ('A','C','M')");
    else if (p.letras == QLatin1String("B"))
        sql += QStringLiteral(" AND LETRA='B'");
    if (!p.clienteDesde.trimmed().isEmpty()) {
        // The customer range filters on NROREALCLI, while the key handed back carries CLIENTE.
        sql += QStringLiteral(" AND NROREALCLI>=?");
        valores << p.clienteDesde.trimmed();
    }
    // The upper limit is filled with "z" to 7 characters so that it takes in the codes that begin
    // with it: "12" becomes "12zzzzz". A blank limit becomes all "z" and adds no condition.
    const QString hasta = p.clienteHasta.trimmed().leftJustified(7, QLatin1Char('z'));
    if (hasta != QString(hasta.size(), QLatin1Char('z'))) {
        sql += QStringLiteral(" AND NROREALCLI<=?");
        valores << hasta;
    }
    sql += QStringLiteral(" ORDER BY FECEMISION,CODIGO,LETRA,NROINTERNO,CLIENTE");
    Recordset rst;
    RutinasBaseDatos::AbroRecordset(rst, sql, valores, 0, 0, *ConexionGestion);
    // All keys are gathered before the first note prints, so renumbering notes during the run does
    // not disturb the walk over the query.
    for (; rst.Abierto() && !rst.Eof(); rst.MoveNext())
        claves.push_back(
            {rst.Fields(0).toString(), rst.Fields(1).toString(), rst.Fields(2).toString()});
    return claves;
}

// Lista goes on to print, Omitida leaves a reason for the end message, and Callada drops the note
// without a word because it is simply not part of this run.
enum class Lectura { Lista, Omitida, Callada };

// The note read with everything its print shows; why it is not printed otherwise.
Lectura leoNota(const Pedido &p, const Clave &k, Nota &n, SaldosImpagos::Resultado &r)
{
    for (RegistroBase *registro : std::initializer_list<RegistroBase *>{
             &n.comprobante, &n.aplicacion, &n.cliente, &n.vendedor})
        registro->setConexionActiva(*ConexionGestion);
    // The key comes from a list made earlier, so the note may no longer be there under its
    // internal number, for instance when another workstation has renumbered it since.
    if (!n.comprobante.Leer(k.cliente, k.interno, k.codigo))
        return Lectura::Callada;
    if (!n.aplicacion.LeerPorInterno(k.cliente, k.interno, k.codigo)) {
        omito(r, n, QStringLiteral("sin aplicación en la cuenta corriente"));
        return Lectura::Omitida;
    }
    // A note already printed with its number under pre-printed forms is not printed again.
    if (preimpresa() && !k.interno.startsWith(QLatin1String("8888")))
        return Lectura::Callada;
    const std::optional<CodigoImpreso> codigo = leoCodigo(k.codigo.trimmed());
    // The request's codes are filtered again by their own row: it must exist, be of the requested
    // type and have no stock mark.
    if (!codigo || codigo->tipo != p.tipo || !codigo->stock.isEmpty())
        return Lectura::Callada;
    if (codigo->formato.isEmpty()) {
        omito(r, n, QStringLiteral("su código no tiene formato de impresión"));
        return Lectura::Omitida;
    }
    n.codigo = *codigo;
    if (!n.cliente.Leer(n.Cliente())) {
        omito(r, n, QStringLiteral("no existe el cliente"));
        return Lectura::Omitida;
    }
    n.correo = n.cliente.LeerEmail(QStringLiteral("CO"));
    n.condicionIva =
        RutinasPemrin::LeoFuncionTablas(QStringLiteral("SI021C") + n.DeCliente("IMPUESTO").left(2));
    if (n.condicionIva.isEmpty()) {
        omito(r, n, QStringLiteral("el cliente no tiene condición de I.V.A."));
        return Lectura::Omitida;
    }
    // Paraguay takes the VAT letter from the note's code, other countries from the 19th character
    // of the customer's tax condition. "B" gives 0, taxes included. The padding to 19 is needed
    // because at(18) on a shorter row would be out of range.
    n.d = paisEs("P") ? (codigo->letraIva == QLatin1String("B") ? 0 : 1)
                      : (n.condicionIva.leftJustified(19).at(18) == QLatin1Char('B') ? 0 : 1);
    // With a new date the note prints as issued and due that day, whatever its record says;
    // renumero stores the same day in the tables.
    n.emision = p.nuevaFecha ? p.emision : n.comprobante.FECEMISION();
    n.vencimiento = p.nuevaFecha ? p.emision : n.comprobante.FECVENC();
    const bool extranjera = n.comprobante.MONEDAIMP().trimmed() == QLatin1String("E");
    n.p = extranjera ? QStringLiteral("ME") : QStringLiteral("ML");
    // The other currency is the opposite suffix, so each note prints in both, with MONEDAIMP
    // deciding which goes first.
    n.o = extranjera ? QStringLiteral("ML") : QStringLiteral("ME");
    const QString interno = n.comprobante.NROINTERNO();
    n.percepciones = ArregloLineas(0, RutinasDorsel::kColumnasPercepciones);
    RutinasDorsel::LeoPercepcionesComprobante(QStringLiteral("C"), n.Cliente(), interno, k.codigo,
                                              n.percepciones, QString());
    RutinasDorsel::LeoTasasComprobante(QStringLiteral("C"), n.Cliente(), interno, k.codigo,
                                       n.tasasML, n.tasasME);
    n.condicionVenta = RutinasPemrin::LeoFuncionTablas(QStringLiteral("SI081") +
                                                       n.comprobante.CONDCOMPRA().trimmed())
                           .left(20)
                           .trimmed();
    n.vendedor.Leer(n.comprobante.Vendedor().trimmed());
    n.provincia =
        RutinasPemrin::LeoFuncionTablas(QStringLiteral("SI031") + n.DeCliente("PROVINCIA"))
            .left(20)
            .trimmed();
    // Worked out before the concepts, because each of them takes this number in place of its
    // marker.
    n.aplicado = RutinasDorsel::FormateoNumeroComprobante(
        RutinasDorsel::LeoNroRealCabeza(n.Cliente(), n.aplicacion.Cabeza(),
                                        n.aplicacion.CODCABEZA(), n.aplicacion.APLICADO()),
        DatosGenerales.PAIS);
    for (const QString &concepto : p.conceptos) {
        QString linea = concepto;
        RutinasDorsel::ReemplazoMarcador(linea, n.aplicado);
        n.conceptos << linea;
    }
    return Lectura::Lista;
}

// Whether the number is used as an internal or as a printed number; told with `muestro`.
bool duplicado(const Nota &n, const QString &numero, bool muestro)
{
    // The second check runs only when the first finds nothing, so one call does not tell the user
    // of the same number twice.
    return RutinasDorsel::ControloNumeroDuplicado(
               QStringLiteral("C"), n.Cliente(), numero, n.codigo.codigo, n.aplicacion.Cabeza(),
               n.aplicacion.CODCABEZA(), n.Cliente(), QDate(), n.comprobante.Letra(), n.codigo.tipo,
               muestro, DatosGenerales.PAIS) ||
           RutinasDorsel::ControloNumeroRealDuplicado(n.Cliente(), numero, n.codigo.tipo,
                                                      n.comprobante.Letra(), muestro);
}

enum class Renumeracion { Hecha, Ausente, Fallida };

// The note's row held in the transaction, while it still holds its internal number: Ausente
// when another workstation renumbered it meanwhile.
Renumeracion sostengo(const Nota &n)
{
    // Must be called inside a transaction, since the row lock lasts as long as that transaction.
    // Exactly one row found means the note is still internal.
    clsConexion &cn = *ConexionGestion;
    Recordset fila;
    // A failed read ends the program.
    return RutinasBaseDatos::AbroRecordset(
               fila,
               QStringLiteral("SELECT NROINTERNO FROM CTACLICOMP WHERE CLIENTE=? AND "
                              "NROINTERNO=? AND CODIGO=?") +
                   Dialecto::Bloqueando(cn.TipoDeBase),
               {n.Cliente(), n.comprobante.NROINTERNO(), n.codigo.codigo}, 0, 0, cn) == 1
               ? Renumeracion::Hecha
               : Renumeracion::Ausente;
}

// The note's printed number and new date in every table of the account, while it still holds
// its internal number.
Renumeracion renumero(const Pedido &p, Nota &n, const QString &numero)
{
    // Runs inside the caller's transaction and leaves commit or rollback to it. The row is locked
    // again because the transaction of the reservation ended before the print.
    if (const Renumeracion sostenida = sostengo(n); sostenida != Renumeracion::Hecha)
        return sostenida;
    const QString interno = n.comprobante.NROINTERNO();
    const QString codigo = n.codigo.codigo;
    clsConexion &cn = *ConexionGestion;
    QStringList impresos;
    for (const QString &c : n.conceptos)
        if (!c.trimmed().isEmpty())
            impresos << c.trimmed();
    ClsCtaclicomp nota;
    nota.setConexionActiva(cn);
    // The barcode is stored first, while the note still answers to its internal number;
    // ActualizaNroreal then moves it to the printed one. The texts are stored without the blank
    // concepts, joined by line breaks.
    if (!nota.ActualizaControl(n.Cliente(), interno, codigo, n.barras) ||
        !nota.ActualizaNroreal(n.Cliente(), interno, codigo, numero,
                               impresos.join(QStringLiteral("\r\n"))))
        return Renumeracion::Fallida;
    if (!p.nuevaFecha)
        return Renumeracion::Hecha;
    const QString titulo = QStringLiteral("Actualización Cta.Cte.");
    // These updates look for the printed number in NROINTERNO, since the note has already been
    // moved to it; with the old internal number they would match no row.
    return RutinasBaseDatos::EjecutoSentencia(
               QStringLiteral("UPDATE CTACLI SET FECEMISION=?,FECVENC=? WHERE CLIENTE=? AND "
                              "NROINTERNO=? AND CODAPLICAD=?"),
               {p.emision, p.emision, n.Cliente(), numero, codigo}, cn, titulo) &&
                   RutinasBaseDatos::EjecutoSentencia(
                       QStringLiteral("UPDATE CTACLICOMP SET FECEMISION=?,FECENTREGA=?,FECVENC=? "
                                      "WHERE CLIENTE=? AND NROINTERNO=? AND CODIGO=?"),
                       {p.emision, p.emision, p.emision, n.Cliente(), numero, codigo}, cn, titulo)
               ? Renumeracion::Hecha
               : Renumeracion::Fallida;
}

// The note's key as the row that holds it for a workstation's print keeps it.
QByteArray claveNota(const Nota &n)
{
    // Reservation and lookup must build the same text, or a workstation would not recognise
    // another's hold. The code is kept apart, in its own field of the hold.
    return (n.Cliente() + QLatin1Char(' ') + n.comprobante.NROINTERNO()).toUtf8();
}

// Ajena and Usada skip the note and let the run continue; Fallida stops it, as the next note would
// probably meet the same trouble.
enum class Reserva { Tomada, Ajena, Usada, Fallida };

// The internal note held for this workstation's print, in one short transaction, so that of
// two workstations printing the same notes only one prints each: its row locked while it is
// still internal, no other workstation's row holding it, and, unless each number is confirmed
// after the print, its printed number taken from the branch's numbering row (Usada, and the
// number left taken, when that number is already used: given back, the counter would offer it
// again to every later note). The row keeps the number, to give it back when nothing prints.
Reserva reservo(const Pedido &p, Nota &n, const QString &sucursal, ComprobantePendiente &reserva)
{
    if (!reserva.Preparo(kTitulo))
        return Reserva::Fallida;
    Transaccion t(*ConexionGestion);
    if (!t.Iniciada())
        return Reserva::Fallida;
    // Stands as the answer when writing the hold or committing fails; only the branch of a note
    // held elsewhere changes it.
    Reserva resultado = Reserva::Fallida;
    ComprobantePendiente::Datos datos;
    datos.codigo = n.codigo.codigo;
    datos.letra = n.comprobante.Letra();
    datos.estado = QStringLiteral("I");
    datos.sesion = claveNota(n);
    // The lock comes before the search for a hold. In the opposite order two workstations could
    // both find none and both go on to print the note.
    if (sostengo(n) == Renumeracion::Ausente ||
        ComprobantePendiente::Retenido(ComprobantePendiente::NotasDiferencia, datos.codigo,
                                       datos.sesion)) {
        resultado = Reserva::Ajena;
    } else {
        if (!p.confirmoNumero) {
            datos.clave = NumeracionSugerida::ClaveQueNumera(n.codigo.tipo, sucursal, datos.letra);
            datos.casilla = n.codigo.casilla;
            const QString tomado =
                RutinasDorsel::ObtengoProximoNumero(datos.clave, datos.casilla, 1);
            if (tomado.isEmpty())
                return Reserva::Fallida;
            // Four digits of branch followed by the number: "0003" and "00001234" give
            // "000300001234". suelto relies on this width when it cuts the branch off again.
            datos.numero = sucursal + tomado;
            // Stored before the duplicate check, because the check's Usada answer leads to a
            // message that names this number.
            n.numero = datos.numero;
            // Checked without a message, as the numbering row is held at this point. The commit
            // keeps the counter advanced, and no hold has been written, so nothing is given back
            // later.
            if (duplicado(n, datos.numero, false))
                return t.commit() ? Reserva::Usada : Reserva::Fallida;
        }
        if (reserva.Escribo(datos, kTitulo) && t.commit())
            return Reserva::Tomada;
    }
    // Reached when the note is held elsewhere or the hold could not be saved; a number taken in
    // this transaction is undone with it.
    t.rollback();
    return resultado;
}

// The note's hold let go without its printed number: the number it took given back while its
// counter still ends there, and its row deleted.
void suelto(ComprobantePendiente &reserva)
{
    // Makes the call harmless on a note that was not reserved or whose hold has already been let
    // go, which is how the guard in imprimoNota finds it after a success.
    if (!reserva.Tiene())
        return;
    {
        // The inner block ends the transaction before the hold object itself is let go below.
        Transaccion t(*ConexionGestion);
        ComprobantePendiente::Datos datos = reserva.Leido();
        if (t.Iniciada()) {
            // A hold without a number belongs to a run that confirms numbers after the print, so
            // there is nothing to return. mid(4) drops the branch: "000300001234" gives back
            // "00001234".
            if (!datos.numero.isEmpty())
                RutinasDorsel::DevuelvoNumero(datos.clave, datos.casilla, datos.numero.mid(4), 0);
            if (!reserva.Borro(kTitulo) || !t.commit())
                t.rollback();
        }
    }
    reserva.Suelto();
}

// Sigue lets the run go on to the next note, even if this one was omitted; Detiene ends the run
// and makes ImprimoNotas return false.
enum class Fin { Sigue, Detiene };

// A note printed and, under pre-printed numbering, numbered: held for this workstation first,
// with its printed number taken (none when it is confirmed after the print); renumbered once a
// copy came out, the hold deleted in the same transaction; let go, its number given back,
// otherwise.
Fin imprimoNota(const Pedido &p, Nota &n, const PidoNumero &pidoNumero, SaldosImpagos::Resultado &r)
{
    const bool numera = preimpresa();
    const QString sucursal = NumeracionSugerida::CuatroCifras(p.sucursal);
    ComprobantePendiente reserva(ComprobantePendiente::NotasDiferencia);
    // Covers every way out of this function. It is declared after the hold, so it runs while the
    // hold still exists; a path that succeeds must let the hold go first, or the printed number
    // would be given back.
    const auto libero = qScopeGuard([&reserva] { suelto(reserva); });
    if (!numera) {
        // Without pre-printed numbering the note already has its number, so it is printed with
        // that one and neither held nor renumbered.
        n.numero = n.comprobante.NroReal().trimmed();
    } else {
        switch (reservo(p, n, sucursal, reserva)) {
        case Reserva::Tomada:
            break;
        case Reserva::Ajena:
            omito(r, n, QStringLiteral("la imprime o ya la numeró otro puesto"));
            return Fin::Sigue;
        case Reserva::Usada:
            omito(r, n,
                  QStringLiteral("el número %1 ya está usado: conserva su número interno")
                      .arg(n.numero));
            return Fin::Sigue;
        case Reserva::Fallida:
            omito(r, n, QStringLiteral("no se pudo numerar: conserva su número interno"));
            return Fin::Detiene;
        }
    }
    // Time and barcode are set before the print because the header and foot read them from the
    // note. When the number is confirmed later, n.numero is still empty here.
    n.hora = QTime::currentTime().toString(QStringLiteral("HH:mm:ss"));
    n.barras = RutinasDorsel::ArmoCodigoBarrasFiscal(
        n.codigo.codigo, n.comprobante.Letra(), n.numero, n.emision, n.DeCliente("CUIT"),
        n.comprobante.TOTALML(), n.comprobante.Propiedad(QStringLiteral("COTIZACION")).toDouble(),
        QStringLiteral("L"), n.p.right(1), QString(), QString(), DatosGenerales.PAIS,
        RutinasGenerales::DecimalesDeLaEmpresa());
    // The mail fields are filled for a note that already had its number, or under pre-printed
    // numbering when FactNum is "S".
    DocumentoNota documento(n, !numera || DatosGenerales.FactNum == QLatin1String("S"));
    const CorridaComprobante::Resultado impreso = CorridaComprobante::ImprimoEnPapel(documento);
    // No output or a print cut short stops the run. The guard then drops the hold and returns the
    // number, so the note stays internal and can be selected again.
    if (impreso.final == CorridaComprobante::Final::SinSalida ||
        impreso.final == CorridaComprobante::Final::Cortada)
        return Fin::Detiene;
    // The copies by mail go once the note stands with the number it printed.
    const auto envio = [&] {
        CorridaComprobante::EnvioPorMail(documento, n.correo);
        return Fin::Sigue;
    };
    if (!numera)
        return envio();
    if (!impreso.enPapel) {
        omito(r, n, QStringLiteral("no se imprimió ninguna copia: conserva su número interno"));
        return Fin::Sigue;
    }
    // The renumbering and the deletion of the hold, in the transaction that takes a confirmed
    // number or in one of their own.
    const auto renumeroYSuelto = [&](const QString &numero) {
        // The hold is deleted only if the renumbering went through. Both belong to the caller's
        // transaction, so a failure of either must undo the two together.
        return renumero(p, n, numero) == Renumeracion::Hecha && reserva.Borro(kTitulo);
    };
    if (!p.confirmoNumero) {
        Transaccion t(*ConexionGestion);
        if (t.Iniciada() && renumeroYSuelto(n.numero) && t.commit()) {
            // After the commit and before returning: the guard then finds no hold and leaves the
            // printed number taken.
            reserva.Suelto();
            return envio();
        }
        t.rollback();
        omito(r, n, QStringLiteral("no se pudo numerar: conserva su número interno"));
        return Fin::Detiene;
    }
    // Repeats until a number is stored, the user cancels or the database fails. The paper is
    // already out, so a number that is used or has changed leads to asking again, not to a new
    // print.
    for (;;) {
        std::optional<NumeracionSugerida::Eleccion> dada = pidoNumero(
            n.codigo.codigo, n.codigo.tipo, n.comprobante.Letra(), sucursal, n.codigo.casilla);
        if (!dada) {
            omito(r, n, QStringLiteral("numeración cancelada: conserva su número interno"));
            return Fin::Detiene;
        }
        const QString numero = NumeracionSugerida::CuatroCifras(dada->sucursal) + dada->numero;
        // A number used is told before the transaction, which would keep the numbering row
        // held while the user reads; under its lock it is only checked again.
        if (duplicado(n, numero, true))
            continue;
        switch (NumeracionSugerida::TomoNumero(
            *dada, [&] { return duplicado(n, numero, false); },
            [&] { return renumeroYSuelto(numero); })) {
        case NumeracionSugerida::Toma::Tomado:
            reserva.Suelto();
            // Must precede the mailing, since the document reads the number from this note for the
            // mail's data and the file name.
            n.numero = numero;
            return envio();
        case NumeracionSugerida::Toma::Duplicado:
        case NumeracionSugerida::Toma::Cambiado:
            continue;
        case NumeracionSugerida::Toma::Falla:
            omito(r, n, QStringLiteral("no se pudo numerar: conserva su número interno"));
            return Fin::Detiene;
        }
    }
}

} // namespace

Campo Controlo(const Pedido &p)
{
    // The answer names the field to go back to: Hasta for a bad date range, Aceptar when the
    // authorization check stops the run, Ninguno when it may start.
    if (!RutinasGenerales::ControloRangoFechas(p.desde, p.hasta))
        return Campo::Hasta;
    // The check uses the latest date a note can print with: the new date when there is one, the
    // end of the range otherwise.
    if (RutinasDorsel::ControloVencimientoCAI(p.sucursal, p.nuevaFecha ? p.emision : p.hasta,
                                              DatosGenerales.PAIS) == 7)
        return Campo::Aceptar;
    return Campo::Ninguno;
}

bool ImprimoNotas(const Pedido &p, const PidoNumero &pidoNumero, const Avance &avance)
{
    SaldosImpagos::Resultado r;
    // The holds of workstations that ended while they printed: their notes are internal still.
    if (preimpresa())
        for (const std::unique_ptr<ComprobantePendiente> &huerfana :
             ComprobantePendiente::Huerfanos(ComprobantePendiente::NotasDiferencia))
            suelto(*huerfana);
    for (const Clave &k : seleccion(p)) {
        // Asked between notes, so a cancellation does not leave one half done; those already
        // printed and numbered stay so.
        if (SaldosImpagos::CancelacionConfirmada(
                avance, QStringLiteral("Está seguro que desea cancelar el listado ?"), kTitulo)) {
            r.bien = false;
            break;
        }
        if (avance.comprobante)
            avance.comprobante(k.cliente.trimmed(), k.interno);
        // A new Nota for each key, since leoNota appends the concepts and a reused one would also
        // print those of the note before.
        Nota n;
        if (leoNota(p, k, n, r) != Lectura::Lista)
            continue;
        if (imprimoNota(p, n, pidoNumero, r) == Fin::Detiene) {
            r.bien = false;
            break;
        }
        ++r.notas;
    }
    // Runs after a cancelled or stopped run as well, so the reasons gathered until then are still
    // reported.
    SaldosImpagos::Fin(r, kTitulo);
    return r.bien;
}

} // namespace ImpresionNotasDiferencia
