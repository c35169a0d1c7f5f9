/*
 * Prints the notes a receipt gave rise to: first the exchange-difference notes found in CTACLI,
 * then the credit notes named in the receipt's voucher rows. Each note is read back as posted,
 * authorised through the AFIP web service when electronic, printed by CorridaComprobante and
 * completed in a transaction of its own. The receipt's notasHechas collects the completed notes,
 * so a later call skips them and QuedanNotas can tell whether some remain. A run changes the
 * numbering switches in DatosGenerales and puts them back at its end; the print reads them in
 * between.
 */
#include "ImpresionNotasRecibo.h"

#include "AFIPWSAutorizacion.h"
#include "ClsClientes.h"
#include "ClsCtacliWSFE.h"
#include "ClsCuentaCorriente.h"
#include "ClsVendedor.h"
#include "ConsultaGestion.h"
#include "CorridaComprobante.h"
#include "DatosGenerales.h"
#include "Dialogos.h"
#include "EncriptaBarras.h"
#include "ImpresionRecibo.h"
#include "NumerosYParametros.h"
#include "Recordset.h"
#include "RegistroListado.h"
#include "RutinasBaseDatos.h"
#include "RutinasDorselAutorizaciones.h"
#include "RutinasDorselCodigosAfip.h"
#include "RutinasDorselControl.h"
#include "RutinasDorselDuplicados.h"
#include "RutinasDorselFormatos.h"
#include "RutinasDorselImporteEnLetras.h"
#include "RutinasDorselImpresion.h"
#include "RutinasDorselPercepciones.h"
#include "RutinasDorselTasas.h"
#include "RutinasDorselTextos.h"
#include "RutinasGeneralesDatosGenerales.h"
#include "RutinasGeneralesFechas.h"
#include "RutinasGeneralesRedondeo.h"
#include "RutinasImpresionImportes.h"
#include "RutinasSarvelTiposComprobante.h"
#include "TablasBusquedas.h"
#include "TablasFilas.h"
#include "Transaccion.h"

#include <QTime>

#include <array>

namespace ImpresionNotasRecibo {

namespace {

using Col = SesionRecibo;
using RutinasDorsel::LineasImpresion;

// Sizes of the arrays handed to the print layout. The code here writes up to a[65] and n[60], and
// shared helpers fill the same arrays, so neither can shrink to what is seen in use here.
constexpr int kTextosNota = 71;
constexpr int kNumerosNota = 71;
constexpr int kLineasLeyenda = 6;

// An invalid date prints as blank, and the year has two digits.
QString fechaNota(const QDate &fecha)
{
    return fecha.isValid() ? fecha.toString(QStringLiteral("dd/MM/yy")) : QString();
}

double columnaNota(const RegistroBase &r, const QString &nombre)
{
    return r.Propiedad(nombre).toDouble();
}

// The settings of a note's code that its print reads.
struct CodigoNota
{
    QString codigo, descripcion, tipo, casilla, copias, electronico;
    // The type is empty only when the code was not found: a row that was read is padded first, so
    // its type has two characters even if both are blanks.
    bool Existe() const { return !tipo.isEmpty(); }
};

CodigoNota leoCodigoNota(const QString &codigo)
{
    CodigoNota c;
    QString f;
    RutinasSarvel::LeoCodigoComprobante(codigo, f);
    if (f.isEmpty())
        return c;
    // The settings arrive as one fixed-width text cut by position: 0 to 14 the description, 15 and
    // 16 the type, 20 the copy letter, 25 the electronic mark. Padding makes a short text yield
    // blanks at those positions.
    f = f.leftJustified(100, QLatin1Char(' '));
    c.codigo = codigo;
    c.descripcion = f.left(15).trimmed();
    c.tipo = f.mid(15, 2);
    c.casilla = f.mid(18, 1);
    c.copias = f.mid(20, 1).trimmed();
    c.electronico = f.mid(25, 1);
    return c;
}

// The numbering switches a note print changes for its run, restored from their stored copies.
void numeracionDeNotas(bool electronica)
{
    // With VariosPre at "S" imprimoNota does not treat the note as a pre-printed form, so an
    // electronic note is never asked for a form number.
    if (electronica) {
        DatosGenerales.VariosPre = QStringLiteral("S");
        DatosGenerales.VariosUnica = QStringLiteral("N");
        DatosGenerales.Autoimpresor = QStringLiteral("N");
        return;
    }
    DatosGenerales.VariosPre = DatosGenerales.VariosPreDefecto;
    DatosGenerales.VariosUnica = DatosGenerales.VariosUnicaDefecto;
    DatosGenerales.Autoimpresor = DatosGenerales.AutoimpresorDefecto;
}

struct RestauroNumeracion
{
    // Runs on whichever return ends the print, cancelled or not. It puts back the stored defaults,
    // not the values found when the run began.
    ~RestauroNumeracion() { numeracionDeNotas(false); }
};

// Code first, then internal number: whoever stores or looks up a key in notasHechas must build it
// here, or a completed note would be offered again.
QString claveNota(const QString &codigo, const QString &interno)
{
    return codigo + interno;
}

// The legend line with the first run of as many "/" as the applied voucher's number has
// characters overwritten by it.
QString lineaConNumero(QString linea, const QString &aplicado)
{
    RutinasDorsel::ReemplazoMarcador(linea, aplicado);
    return linea;
}

// One note being printed: what the choosing procedure hands over and what its print works out.
struct Nota
{
    ClsCtaclicomp comprobante;
    ClsCtacli aplicacion;
    CodigoNota codigo;
    QString sucursal, numero; // the note's branch and 8-digit number as printed
    QString aplicado;         // the applied voucher's number, formatted
    QString cuit;
    bool electronica = false;
    // Stays empty for a note that is not electronic.
    Autorizacion autorizacion;
    QString barras;
    QString control;
    QString hora;
    // Kept with its "/" marks; the applied number is put in separately for the print, the concept
    // and the stored text.
    QStringList leyenda;
    ArregloLineas tasasML = RutinasDorsel::TablaTasasVacia();
    ArregloLineas tasasME = RutinasDorsel::TablaTasasVacia();
    ArregloLineas percepciones;
    QString tituloCorrecta;
    // 1 keeps the taxes apart from the net, 0 folds them into it. It works as a multiplier: the
    // net adds the taxes times (1 - t) and the foot shows them times t, so a tax is not counted in
    // both places.
    double t = 1; // the taxes-apart factor

    QString Interno() const { return comprobante.NROINTERNO(); }
    // Four characters of branch and eight of number: "0001" and "00000012" give "000100000012".
    QString Numero() const { return sucursal + numero; }
    bool ImpresaEnLocal() const
    {
        return comprobante.Propiedad(QStringLiteral("MONEDAIMP")) == QStringLiteral("L");
    }
};

// Net(c) of the note in a currency suffix ("ML" or "ME").
double neto(const Nota &n, const QString &c)
{
    const auto v = [&](const char *columna) {
        return columnaNota(n.comprobante, QLatin1String(columna) + c);
    };
    // With 1000 taxed, 210 of VAT and nothing else, t = 1 gives 1000 and t = 0 gives 1210.
    return v("GRAVT1") + v("NOGRAVT1") - v("RECFIN") +
           (v("IMPINT") + v("IVAT1") + v("IVANOIT1") + v("PERCIVA")) * (1 - n.t);
}

using CopiaNota = CorridaComprobante::FilaCopia;

// The copy key of the note's code: its kind ("CE" when electronic) and its copy letter, the
// currency it is in or is printed in for "O" and "I".
QString claveCopias(const Nota &n)
{
    // For type "NC", copy letter "I" and a note printed in "L", the key is "NCL", or "CEL" when
    // electronic. Another letter goes in as it stands, and a blank one leaves just the two
    // characters of the kind.
    QString copia = n.codigo.copias;
    if (copia == QLatin1String("O"))
        copia = n.comprobante.MONEDAORIG().left(1);
    else if (copia == QLatin1String("I"))
        copia = n.comprobante.Propiedad(QStringLiteral("MONEDAIMP")).toString().left(1);
    return (n.electronica ? QStringLiteral("CE") : n.codigo.tipo) + copia;
}

// The note as the one print run sees it: the valued copy rows of its code that are not for mail
// (none is mailed), the header, a line of its legend on each item line of the row (the nets on
// the first) and the foot; its sheets draw no background.
class DocumentoNota final : public CorridaComprobante::Documento
{
public:
    // The receipt and the note are held by reference, so both must outlive the document.
    DocumentoNota(const ReciboAceptado &r, const Nota &n, int copiasCliente, bool conMail,
                  const QString &email)
        : m_r(r), m_n(n), m_copiasCliente(copiasCliente), m_conMail(conMail), m_email(email),
          m_empresa(DatosGenerales.NombreEmpresa.trimmed())
    {
        m_cliente.setConexionActiva(Gestion());
        m_vendedor.setConexionActiva(Gestion());
        m_cliente.Leer(r.sesion.ClienteReal);
        m_vendedor.Leer(n.comprobante.Vendedor());
        // The suffix of the printed currency goes to m_p and the other to m_o; the layout's first
        // block of amounts uses m_p and the second m_o.
        const bool local = n.ImpresaEnLocal();
        m_p = local ? QStringLiteral("ML") : QStringLiteral("ME");
        m_o = local ? QStringLiteral("ME") : QStringLiteral("ML");
    }

    CorridaComprobante::CopiasDocumento Copias() const override
    {
        // The same key that imprimoNota looks up, split into its two characters of kind and the
        // copy letter after them.
        const QString clave = claveCopias(m_n);
        return {clave.left(2), clave.mid(2), m_r.sesion.LetraCliente, m_n.codigo.tipo,
                m_n.codigo.descripcion};
    }
    bool Imprime(const CopiaNota &fila) const override { return fila.Valorizada(); }
    QString Titulo() const override { return m_n.tituloCorrecta; }
    void PreparoSalida(const CopiaNota &fila, RegistroListado &listado) override
    {
        // Mail data and PDF name carry the note's number, so they are filled only when that number
        // is settled before printing.
        if (!m_conMail)
            return;
        const SesionRecibo &s = m_r.sesion;
        listado.DatosMail[0] = fila.nombre;
        listado.DatosMail[1] =
            RutinasDorsel::FormateoNumeroComprobante(m_n.Numero(), DatosGenerales.PAIS);
        listado.DatosMail[2] = fechaNota(s.Emision);
        listado.DatosMail[3] = m_r.clienteTipeado;
        listado.DatosMail[4] = s.NombreCliente;
        listado.MailDestinatarios = m_email;
        // Account "00123", number "000100000012" and code "NC" give "CC00123-000100000012-NC".
        listado.PDFArchivo = QStringLiteral("CC") + s.ClienteCuenta + QLatin1Char('-') +
                             m_n.Numero() + QLatin1Char('-') + m_n.codigo.codigo;
    }
    int VecesPorCopia(const CopiaNota &) const override { return m_copiasCliente; }
    QString AvisoFormulario(const CopiaNota &) const override
    {
        return QLatin1Char('\'') + m_r.sesion.LetraCliente + QLatin1Char('\'');
    }
    bool ConFondo() const override { return false; }
    // The header, the item count and the foot read the row through this pointer, which is null
    // until a copy starts; the row must stay alive while its copy prints.
    void EmpiezoCopia(const CopiaNota &fila) override { m_c = &fila; }
    void CamposCabecera(const CorridaComprobante::Hoja &, QStringList &a,
                        QList<double> &n) override;
    // The count is the layout's, not the legend's: a short legend is followed by empty lines, and
    // lines beyond the count have no place on the sheet.
    int CantidadItems() const override { return m_c->copia.lineasItems; }
    void CamposItem(int linea, QStringList &a, QList<double> &n) override;
    QList<int> LineasItem(int, const LineasImpresion &, int) const override { return {1}; }
    void CamposPie(QStringList &a, QList<double> &n) override;
    // The count appears in the header before the control number, so a reprinted sheet can be told
    // from the first one.
    void Reimpresion() override { ++m_reimpresion; }

private:
    double columna(const char *nombre, const QString &moneda) const
    {
        return columnaNota(m_n.comprobante, QLatin1String(nombre) + moneda);
    }
    // Country "P" prints the net split into its exempt part and its two rates, each rate with
    // its VAT when the taxes are not apart.
    struct PartesNeto
    {
        double exento = 0, tasa1 = 0, tasa2 = 0;
    };
    PartesNeto partes(const QString &moneda) const;
    void autorizacion(QStringList &a, int codigo, int vencimiento, const QString &lado) const;

    const ReciboAceptado &m_r;
    const Nota &m_n;
    const int m_copiasCliente;
    const bool m_conMail;
    const QString m_email;
    const CopiaNota *m_c = nullptr;
    int m_reimpresion = 0;
    QString m_empresa;
    QString m_p, m_o;
    ClsClientes m_cliente;
    ClsVendedor m_vendedor;
};

// Fills the authorisation code and its due date in the two slots given; the header and the foot
// call it with different slots and side letters.
void DocumentoNota::autorizacion(QStringList &a, int codigo, int vencimiento,
                                 const QString &lado) const
{
    if (m_n.electronica) {
        a[codigo] = m_n.autorizacion.cai;
        a[vencimiento] = m_n.autorizacion.vencimiento.toString(QStringLiteral("dd/MM/yyyy"));
        // The reason is present only when the authorisation was requested in this run; one read
        // back from the note brings code and date without it.
        RutinasDorsel::CargoLeyendaMotivo(m_n.autorizacion.motivo.left(2), lado, a);
        return;
    }
    QString cai, vto;
    RutinasDorsel::BuscoCAIComprobante(m_n.codigo.tipo, m_n.Numero(), m_r.sesion.LetraCliente, cai,
                                       vto, m_r.sesion.Emision, true, DatosGenerales.PAIS);
    // Country "P" has a second source, tried only when the first gives no code.
    if (DatosGenerales.PAIS == QLatin1String("P") && cai.trimmed().isEmpty())
        RutinasDorsel::BuscoTimbrado(m_n.codigo.tipo, m_n.Numero(), m_r.sesion.LetraCliente, cai,
                                     vto, m_n.sucursal, DatosGenerales.PAIS);
    a[codigo] = cai;
    a[vencimiento] = vto;
}

DocumentoNota::PartesNeto DocumentoNota::partes(const QString &moneda) const
{
    using RutinasDorsel::SumoTasa;
    const ArregloLineas &tasas = moneda == QLatin1String("ML") ? m_n.tasasML : m_n.tasasME;
    // With t = 0 a rate of 1000 net and 100 of VAT gives 1100; with t = 1 it gives 1000, the VAT
    // being shown elsewhere.
    const double conIva = 1 - m_n.t;
    const auto tasa = [&](qint16 k) {
        return SumoTasa(k, tasas, QStringLiteral("GR")) +
               SumoTasa(k, tasas, QStringLiteral("IV")) * conIva;
    };
    return {columna("NOGRAVT1", moneda) + SumoTasa(0, tasas, QStringLiteral("SI")), tasa(1),
            tasa(2)};
}

// The arrays are built anew at each call, so nothing is carried from one copy to the next. The
// shared customer block goes in first, and the assignments after it win wherever both write the
// same slot.
void DocumentoNota::CamposCabecera(const CorridaComprobante::Hoja &, QStringList &a,
                                   QList<double> &n)
{
    const SesionRecibo &s = m_r.sesion;
    a = QStringList(kTextosNota);
    n = QList<double>(kNumerosNota, 0.0);
    ImpresionRecibo::CabeceraCliente(a, m_empresa, m_r, m_cliente);
    a[7] = m_cliente.Cuit();
    a[8] = m_cliente.IGRBRT();
    a[14] = m_c->nombre;
    a[15] = RutinasDorsel::FormateoNumeroComprobante(m_n.Numero(), DatosGenerales.PAIS);
    a[17] = a[18] = fechaNota(s.Emision);
    RutinasDorsel::MarcoContadoCtaCte(a);
    a[19] = m_cliente.COBRANZAS();
    a[20] = m_cliente.DOMENTREGA();
    a[25] = m_vendedor.NUMERO();
    a[26] = m_vendedor.APEYNOM();
    a[27] = DatosGenerales.MonedaLocal.trimmed();
    a[28] = s.LetraCliente;
    a[37] = m_c->copia.leyenda;
    a[38] = m_n.aplicado;
    a[39] = QStringLiteral("Hoja 1 de 1.");
    a[40] = s.Emision.toString(QStringLiteral("dd"));
    a[41] = RutinasGenerales::NombreMes(s.Emision.month());
    a[42] = s.Emision.toString(QStringLiteral("yy"));
    a[44] = m_cliente.CONTACTO();
    a[45] = m_cliente.TELEFONOS();
    a[46] = m_n.hora;
    // After one reprint the text is "1/" followed by the control number, which ties the sheet to
    // its control row.
    a[47] = QString::number(m_reimpresion) + QLatin1Char('/') + m_n.control;
    a[48] = m_n.barras;
    a[49] =
        RutinasDorsel::ObtengoCodigoAFIP(m_n.codigo.codigo, s.LetraCliente, DatosGenerales.PAIS);
    autorizacion(a, 50, 51, QStringLiteral("C"));
    a[62] = RutinasPemrin::LeoFuncionTablas(
                QStringLiteral("SI241") +
                m_n.comprobante.Propiedad(QStringLiteral("OPERACION")).toString().trimmed())
                .trimmed();
    a[65] = m_cliente.PAIS();
}

// Called for each item line of the layout; a line past the legend still gets arrays of full size,
// only empty.
void DocumentoNota::CamposItem(int linea, QStringList &a, QList<double> &n)
{
    {
        a = QStringList(kTextosNota);
        n = QList<double>(24, 0.0);
        if (linea < m_n.leyenda.size())
            a[2] = a[39] = lineaConNumero(m_n.leyenda[linea], m_n.aplicado);
        // The amounts go on the first line alone, so the note's net appears once however many
        // legend lines follow.
        if (linea == 0) {
            n[8] = n[10] = neto(m_n, m_p);
            n[13] = n[15] = neto(m_n, m_o);
            if (DatosGenerales.PAIS == QLatin1String("P")) {
                const PartesNeto p = partes(m_p), o = partes(m_o);
                n[16] = p.exento;
                n[17] = o.exento;
                n[18] = p.tasa1;
                n[19] = o.tasa1;
                n[20] = p.tasa2;
                n[21] = o.tasa2;
                // Tested on the printed currency alone. Slot 22 is then that currency's whole net,
                // while 23 still subtracts the other currency's exempt part.
                if (n[16] == 0) {
                    n[22] = n[10] - n[16];
                    n[23] = n[15] - n[17];
                }
            }
        }
    }
}

// The order of the steps matters: the general amounts first, then the slots a country replaces,
// then the rates worked out from the slots already filled.
void DocumentoNota::CamposPie(QStringList &a, QList<double> &n)
{
    const SesionRecibo &s = m_r.sesion;
    a = QStringList(kTextosNota);
    n = QList<double>(kNumerosNota, 0.0);
    const double t = m_n.t;
    // The twelve amounts of one currency from the given slot on.
    const auto importes = [&](const QString &c, int desde) {
        n[desde] = RutinasGenerales::RedondeoImportes(neto(m_n, c));
        n[desde + 1] = columna("RECFIN", c);
        n[desde + 2] = n[desde] + n[desde + 1];
        // The slot at desde + 3 is not assigned and stays 0, so this one equals the one at desde +
        // 2. With net 1000 and RECFIN 50, slots 1, 2, 3 and 5 hold 1000, 50, 1050 and 1050.
        n[desde + 4] = n[desde + 2] - n[desde + 3];
        n[desde + 5] = columna("IVAT1", c) * t;
        n[desde + 6] = columna("IVANOIT1", c) * t;
        n[desde + 7] = columna("IMPINT", c) * t;
        n[desde + 8] = columna("PERCIVA", c) * t;
        n[desde + 9] = columna("TOTAL", c);
        n[desde + 10] = columna("GRAVT1", c);
        n[desde + 11] = columna("NOGRAVT1", c);
    };
    // The printed currency takes slots 1 to 12 and the other 13 to 24; later lines address them by
    // fixed index, as n[10] for the printed total.
    importes(m_p, 1);
    importes(m_o, 13);
    if (DatosGenerales.PAIS == QLatin1String("P")) {
        const auto partesPais = [&](const QString &c, int desde) {
            const PartesNeto k = partes(c);
            n[desde] = neto(m_n, c);
            n[desde + 1] = k.exento;
            n[desde + 2] = k.tasa1;
            n[desde + 4] = n[desde] - n[desde + 3];
            n[desde + 5] = columna("IVAT1", c);
            n[desde + 6] = 0;
            n[desde + 7] = k.tasa2;
        };
        // Replaces part of both blocks after they are filled: the exempt part, the two rates and
        // the VAT, here without the factor t. The slots from desde + 8 to desde + 11 keep the
        // general values.
        partesPais(m_p, 1);
        partesPais(m_o, 13);
    }
    // The labels go into a list of their own, so the foot's text slots are not touched; only the
    // amounts reach n.
    QStringList etiquetas(kTextosNota);
    RutinasDorsel::CargoPercepcionesImpresion(
        QStringLiteral("L"),
        m_p.right(1) == QLatin1String("L") ? QStringLiteral("L") : QStringLiteral("E"),
        m_n.percepciones, s.Cotizacion, 1, n, etiquetas, QStringLiteral("S"));
    n[42] = s.Cotizacion;
    const ArregloLineas &tasas = m_n.ImpresaEnLocal() ? m_n.tasasML : m_n.tasasME;
    // Skipped when the printed VAT slot is 0, which includes the taxes folded into the net outside
    // country "P". Otherwise the first two rows of the rate table go to slots 51 to 53 and 56 to
    // 58, with taxed amount, VAT and the non-registered VAT in that order.
    if (n[6] != 0) {
        for (int fila = 0; fila < 2 && fila < tasas.Filas(); ++fila) {
            const int base = fila == 0 ? 51 : 56;
            const auto celda = [&](int c) {
                return RutinasGenerales::ConviertoNumero(tasas(fila, c)) * t;
            };
            n[base] = celda(RutinasDorsel::kTasaGravado);
            n[base + 1] = celda(RutinasDorsel::kTasaIva);
            n[base + 2] = celda(RutinasDorsel::kTasaNoInscripto);
        }
    }
    // The tax goes first and its base second; when the block above was skipped these calls receive
    // the zeros the array started with.
    n[54] = RutinasDorsel::CalculoTasa(n[52], n[51]);
    n[55] = RutinasDorsel::CalculoTasa(n[53], n[51]);
    n[59] = RutinasDorsel::CalculoTasa(n[57], n[56]);
    n[60] = RutinasDorsel::CalculoTasa(n[58], n[56]);
    const bool paisU = DatosGenerales.PAIS == QLatin1String("U");
    // Must come before the country "U" block below, which replaces n[9] after it has served here.
    n[45] = RutinasDorsel::CalculoTasa(n[6], paisU ? n[9] : n[11]);
    n[46] = RutinasDorsel::CalculoTasa(n[7], n[11]);
    if (paisU) {
        n[9] = n[5] + n[7];
        n[21] = n[17] + n[19];
    }
    a[0] = m_empresa;
    a[2] = a[3] = fechaNota(s.Emision);
    a[4] = m_cliente.COBRANZAS();
    a[5] = m_cliente.DOMENTREGA();
    const bool local = m_n.ImpresaEnLocal();
    a[6] = (local ? DatosGenerales.MonedaLocal : DatosGenerales.MonedaExt).trimmed();
    a[7] = (local ? DatosGenerales.MonedaExt : DatosGenerales.MonedaLocal).trimmed();
    a[9] = m_cliente.AUXILIAR1();
    a[10] = m_cliente.AUXILIAR2();
    a[11] = m_cliente.AUXILIAR3();
    a[12] = m_cliente.AUXILIAR4();
    a[21] = m_c->nombre;
    a[25] = m_c->copia.leyenda;
    {
        // The widths are asked for fields 26, 27 and 28 of the foot layout, the same slots that
        // receive the words.
        std::array<qint16, 4> anchos = RutinasDorsel::AnchosCampos(
            m_c->copia.formato + QLatin1Char('P'), QStringLiteral("262728"));
        std::array<QString, 4> palabras;
        // n[10] is the total in the printed currency. Four parts come back and the layout takes
        // the first three.
        RutinasDorsel::ArmoImporteEnLetras(n[10], {}, anchos, palabras, m_cliente.IDIOMACOMP());
        for (int i = 0; i < 3; ++i)
            a[26 + i] = palabras[std::size_t(i)];
    }
    a[29] = DatosGenerales.PAIS == QLatin1String("Z") ? QString() : m_r.clienteTipeado;
    a[30] = s.NombreCliente;
    a[31] = m_n.barras;
    autorizacion(a, 38, 39, QStringLiteral("P"));
}

// The pre-printed form's number asked until the user gives one not used or cancels.
bool pidoFormulario(const ReciboAceptado &r, Nota &n, const Servicios &servicios)
{
    const SesionRecibo &s = r.sesion;
    if (!servicios.PidoNumero)
        return false;
    for (;;) {
        const std::optional<QString> dado =
            servicios.PidoNumero(n.codigo.codigo, n.codigo.tipo, s.LetraCliente, n.sucursal);
        if (!dado)
            return false;
        const QString numero = dado->trimmed();
        // Four characters of branch plus eight of number; another length just asks again.
        if (numero.size() != 12)
            continue;
        if (RutinasDorsel::ControloNumeroDuplicado(
                QStringLiteral("C"), s.ClienteCuenta, numero, n.codigo.codigo,
                n.aplicacion.Cabeza(), n.aplicacion.CODCABEZA(), s.ClienteCuenta, QDate(),
                s.LetraCliente, n.codigo.tipo, true, DatosGenerales.PAIS) ||
            RutinasDorsel::ControloNumeroRealDuplicado(s.ClienteCuenta, numero, n.codigo.tipo,
                                                       s.LetraCliente, true))
            continue;
        // "000100001234" becomes branch "0001" and number "00001234".
        n.sucursal = numero.left(4);
        n.numero = numero.mid(4);
        return true;
    }
}

// Cancelada ends the run, while the other two let it go on with the next note. Completa says the
// listing came out right, not that the note was completed: only notasHechas tells that.
enum class Impresa { Completa, SinCopias, Cancelada };

// One note printed until the user says it came out right, then completed in its own
// transaction; a cancelled listing ends the whole print.
Impresa imprimoNota(ReciboAceptado &r, Nota &n, const Servicios &servicios)
{
    const SesionRecibo &s = r.sesion;
    // A pre-printed form carries its own number, and FactNum decides whether the user gives it
    // before the print or after it.
    const bool preimpresa = DatosGenerales.VariosPre == QLatin1String("N");
    const bool antes = DatosGenerales.FactNum == QLatin1String("S");
    // Asked before the bar code and the control row are made, since both carry the number.
    if (preimpresa && antes && !pidoFormulario(r, n, servicios))
        return Impresa::SinCopias;
    n.barras = RutinasDorsel::ArmoCodigoBarrasFiscal(
        n.codigo.codigo, s.LetraCliente, n.Numero(), s.Emision, n.cuit, n.comprobante.TOTALML(),
        columnaNota(n.comprobante, QStringLiteral("COTIZACION")), QStringLiteral("L"),
        n.comprobante.Propiedad(QStringLiteral("MONEDAIMP")).toString(), n.autorizacion.cai,
        n.autorizacion.vencimiento, DatosGenerales.PAIS, RutinasGenerales::DecimalesDeLaEmpresa());
    // Looked up before the control row is written, so a code with no copy rows leaves no trace.
    Recordset filas;
    if (!RutinasPemrin::AbroFilasTablas(filas, QStringLiteral("FUNCION"),
                                        QStringLiteral("SI141") + claveCopias(n)))
        return Impresa::SinCopias;
    // Written before the print, so a run that is interrupted or cancelled still leaves a record of
    // it; the completion deletes the row.
    n.control = RutinasDorsel::GraboControl(
        n.codigo.codigo, n.codigo.descripcion, QStringLiteral("Recibos"), s.Emision, n.codigo.tipo,
        s.LetraCliente, n.Numero(), r.clienteTipeado, s.NombreCliente, n.comprobante.TOTALML(),
        columnaNota(n.comprobante, QStringLiteral("TOTALME")));
    // Taken once, so the copies of a note show the same time.
    n.hora = QTime::currentTime().toString(QStringLiteral("HH:mm:ss"));
    ClsClientes cliente;
    cliente.setConexionActiva(Gestion());
    cliente.Leer(s.ClienteReal);
    // False only for a form whose number is asked after printing, when there is no final number
    // yet to name the mail or the file.
    const bool conMail = antes || !preimpresa;
    DocumentoNota documento(
        r, n, cliente.COPIASFACT().trimmed().toInt(), conMail,
        cliente.LeerEmail(n.electronica ? QStringLiteral("FE") : QStringLiteral("CO")));
    if (CorridaComprobante::Filas(documento, false).empty())
        return Impresa::SinCopias;
    if (CorridaComprobante::ImprimoEnPapel(documento).final != CorridaComprobante::Final::Correcta)
        return Impresa::Cancelada;
    // A form's number not given leaves the note posted with its control row: the print is
    // there to be found and numbered later.
    if (preimpresa && !antes) {
        if (!pidoFormulario(r, n, servicios))
            return Impresa::Completa;
        // The control row was written with the provisional number; this gives it the form's.
        RutinasDorsel::ActualizoControl(n.control, n.Numero(), {});
    }
    // Opened only after the user has confirmed the print, so no transaction is held while the
    // paper comes out. If it cannot start, the note stays pending and the run goes on.
    Transaccion t(Gestion());
    if (!t.Iniciada())
        return Impresa::Completa;
    QStringList impresas;
    // The stored text gets the applied number in the same way as the printed lines.
    for (const QString &l : n.leyenda)
        impresas << lineaConNumero(l, n.aplicado);
    ClsCtaclicomp &c = n.comprobante;
    // The first step that fails stops the rest and the commit is not reached. AlCompletar is
    // optional, runs inside the transaction and can refuse the completion by returning false.
    const bool completa =
        c.ActualizaControl(s.ClienteCuenta, n.Interno(), n.codigo.codigo, n.barras) &&
        c.ActualizaNroreal(s.ClienteCuenta, n.Interno(), n.codigo.codigo, n.Numero(),
                           impresas.join(QStringLiteral("\r\n"))) &&
        RutinasDorsel::BorroControl(n.control) &&
        (!servicios.AlCompletar || servicios.AlCompletar(n.codigo.codigo, n.Interno()));
    // The key is added only after the commit, so a note whose completion failed is offered again.
    if (completa && t.commit())
        r.notasHechas << claveNota(n.codigo.codigo, n.Interno());
    return Impresa::Completa;
}

// The legend lines of a kind of note, asked once: nothing when cancelled.
std::optional<QStringList> leyenda(const CodigoNota &k, const Servicios &servicios)
{
    if (!servicios.PidoLeyenda)
        return QStringList();
    std::optional<QStringList> lineas = servicios.PidoLeyenda(k.descripcion, kLineasLeyenda);
    if (lineas)
        for (QString &l : *lineas)
            while (!l.isEmpty() && l.back().isSpace())
                l.chop(1);
    return lineas;
}

bool clienteElectronico(const ReciboAceptado &r)
{
    ClsClientes cliente;
    cliente.setConexionActiva(Gestion());
    // All three are needed: the feature enabled, the customer found and an address of kind "FE" on
    // file. The customer is not read when the feature is off.
    return DatosGenerales.HabilitarFE == QLatin1String("S") && cliente.Leer(r.sesion.ClienteReal) &&
           !cliente.LeerEmail(QStringLiteral("FE")).trimmed().isEmpty();
}

// Country "P" decides by position 48 of the note code's settings and the others by the customer's
// letter; "B" gives 0 in both cases, the taxes folded into the net.
double factorImpuestos(const ReciboAceptado &r, const CodigoNota &k)
{
    if (DatosGenerales.PAIS == QLatin1String("P"))
        return RutinasPemrin::LeoFuncionTablas(QStringLiteral("SI121") + k.codigo)
                           .leftJustified(100)
                           .mid(48, 1) == QLatin1String("B")
                   ? 0
                   : 1;
    return r.sesion.LetraCliente.left(1) == QLatin1String("B") ? 0 : 1;
}

// A note read and prepared for its print; false when it is not found or already completed.
// With `segunNota` the note is electronic as it was posted, whatever the rule of the run.
bool preparoNota(const ReciboAceptado &r, Nota &n, const QString &interno, const QString &cabeza,
                 const QString &codigoCabeza, const QString &sucursal, bool segunNota)
{
    const SesionRecibo &s = r.sesion;
    if (r.notasHechas.contains(claveNota(n.codigo.codigo, interno)))
        return false;
    n.comprobante.setConexionActiva(Gestion());
    if (!n.comprobante.Leer(s.ClienteCuenta, interno, n.codigo.codigo))
        return false;
    // Settled before the branch and number below, which depend on it.
    if (segunNota)
        n.electronica = n.comprobante.Propiedad(QStringLiteral("FISCAL")) == QStringLiteral("E");
    n.aplicacion.setConexionActiva(Gestion());
    n.aplicacion.Leer(s.ClienteCuenta, cabeza, codigoCabeza, interno, n.codigo.codigo);
    // An electronic note takes its branch from its own internal number: "000500000012" gives
    // "0005" and "00000012". Otherwise the caller's branch is joined to the last eight digits.
    n.sucursal = n.electronica ? interno.left(4) : sucursal;
    n.numero = interno.mid(4);
    ClsCtacli head;
    head.setConexionActiva(Gestion());
    // The applied voucher's own row supplies its real number; if it is not found, the number stays
    // empty.
    if (head.Leer(s.ClienteCuenta, cabeza, codigoCabeza, SesionRecibo::kAnticipo, codigoCabeza))
        n.aplicado = RutinasDorsel::FormateoNumeroComprobante(head.NroReal(), DatosGenerales.PAIS);
    RutinasDorsel::LeoPercepcionesComprobante(QStringLiteral("C"), s.ClienteCuenta, interno,
                                              n.codigo.codigo, n.percepciones, {});
    RutinasDorsel::LeoTasasComprobante(QStringLiteral("C"), s.ClienteCuenta, interno,
                                       n.codigo.codigo, n.tasasML, n.tasasME);
    n.t = factorImpuestos(r, n.codigo);
    return true;
}

// Authorises the electronic note (its concept built from the legend first) and prints it;
// false when the run of notes stops there, the note left to be printed later.
bool autorizoEImprimo(ReciboAceptado &r, Nota &n, const Servicios &servicios)
{
    if (n.electronica) {
        QStringList concepto;
        // Blank lines stay on the printed sheet but are left out of the concept, whose lines
        // become the items of an export request.
        for (const QString &l : n.leyenda)
            if (!l.trimmed().isEmpty())
                concepto << lineaConNumero(l, n.aplicado);
        n.comprobante.setPropiedad(QStringLiteral("CONCEPTO"),
                                   concepto.join(QStringLiteral("\r\n")));
        if (!ObtenerCAE(r, n.comprobante, n.aplicacion, n.autorizacion))
            return false;
    }
    return imprimoNota(r, n, servicios) != Impresa::Cancelada;
}

} // namespace

// Returns true with the code filled in, whether it was already stored or has just been granted.
// When refused it returns false, the authorisation stays empty and the note's row is not changed.
bool ObtenerCAE(const ReciboAceptado &r, ClsCtaclicomp &nota, const ClsCtacli &aplicacion,
                Autorizacion &autorizacion)
{
    autorizacion = {};
    // An authorisation already stored answers without a request.
    if (!nota.Cai().trimmed().isEmpty()) {
        autorizacion.cai = nota.Cai();
        autorizacion.vencimiento = nota.VTOCAI();
        return true;
    }
    const SesionRecibo &s = r.sesion;
    ClsClientes k;
    k.setConexionActiva(Gestion());
    k.Leer(s.ClienteReal);
    ClsCtacliWSFE w;
    w.Limpiar();
    w.CLIENTE = nota.CLIENTE();
    w.NROREALCLI = nota.Propiedad(QStringLiteral("NROREALCLI")).toString();
    w.Letra = nota.Letra();
    w.NroReal = nota.NroReal();
    w.FECEMISION = nota.FECEMISION();
    w.FECVENC = nota.FECVENC();
    w.CODIGO = nota.CODIGO();
    w.Cuit = nota.Propiedad(QStringLiteral("CUIT")).toString();
    w.IMPUESTO = nota.Propiedad(QStringLiteral("IMPUESTO")).toString();
    w.CodigoCUIT = k.CodigoCUIT();
    w.IMPUESTOAFIP = s.CondicionAfip;
    w.Resultado.clear();
    bool autorizado = false;
    const QString letra = nota.Letra();
    // Letters "E" and "Z" go through the export service, which needs the buyer's data and item
    // lines; the other letters send only the amounts in local currency.
    if (letra != QLatin1String("E") && letra != QLatin1String("Z")) {
        w.TOTALML = nota.TOTALML();
        w.GRAVT1ML = nota.GRAVT1ML();
        w.NOGRAVT1ML = columnaNota(nota, QStringLiteral("NOGRAVT1ML"));
        w.IVAT1ML = nota.IVAT1ML();
        w.IVANOIT1ML = columnaNota(nota, QStringLiteral("IVANOIT1ML"));
        w.PERCIVAML = columnaNota(nota, QStringLiteral("PERCIVAML"));
        autorizado = AFIPWS::SolicitoCAE(w);
    } else {
        const bool local = nota.MONEDAORIG() == QLatin1String("L");
        w.setRazonSocial(s.NombreCliente.trimmed());
        w.CODPAIS = k.CODPAIS();
        w.IDIOMACOMP = k.IDIOMACOMP();
        w.IDTRIBUTARIA1 = k.IDTRIBUTARIA1();
        w.IDTRIBUTARIA2 = k.Propiedad(QStringLiteral("IDTRIBUTARIA2")).toString();
        w.PAISENT = k.PAIS();
        w.MONEDAEXPORTACION = local ? QStringLiteral("PES") : k.MONEDAEXPORTACION();
        w.setCONDVENTA(QStringLiteral("Contado"));
        w.DESPACHO = nota.Propiedad(QStringLiteral("DESPACHO")).toString();
        w.INCOTERMS = nota.Propiedad(QStringLiteral("INCOTERMS")).toString();
        w.TIPOEXPORTACION = nota.Propiedad(QStringLiteral("TIPOEXPORTACION")).toString();
        w.Cotizacion = columnaNota(nota, QStringLiteral("COTIZACION"));
        w.setDOMICILIO(k.DIRECCION().trimmed() + QLatin1Char(' ') + k.CODPOSTAL().trimmed() +
                       QLatin1Char(' ') + k.LOCALIDAD().trimmed() + QLatin1Char(' ') +
                       s.NombreProvincia);
        // The applied voucher is named only when it has the note's branch: "0005" against "0005"
        // is sent, "0001" against "0005" is not.
        if (aplicacion.Cabeza().left(4) == nota.NroReal().left(4)) {
            w.APLICADO = aplicacion.Cabeza();
            w.CODAPLICADO = aplicacion.CODCABEZA();
        }
        w.TOTALML = nota.MONEDAORIG() == QLatin1String("E")
                        ? columnaNota(nota, QStringLiteral("TOTALME"))
                        : nota.TOTALML();
        // The first item carries the whole total and the rest carry 0, so the items add up to the
        // note. An empty concept still splits into one empty line, which holds the total.
        const QStringList lineas =
            nota.Propiedad(QStringLiteral("CONCEPTO")).toString().split(QStringLiteral("\r\n"));
        for (int i = 0; i < lineas.size() && i <= w.ITCount(); ++i) {
            w.setITDESCRIPCION(i, lineas[i]);
            w.setITPRESENTACION(i, QStringLiteral("0"));
            w.setITIMPORTE(i, i == 0 ? w.TOTALML : 0);
        }
        autorizado = AFIPWS::SolicitoCAEExportacion(w);
    }
    if (!autorizado)
        return false;
    autorizacion.cai = w.Cai;
    autorizacion.vencimiento = w.VTOCAI;
    autorizacion.motivo = w.Motivo;
    // Stored at once: a print cancelled or a completion that fails keeps the code.
    Transaccion t(Gestion());
    if (t.Iniciada() &&
        RutinasBaseDatos::EjecutoSentencia(
            QStringLiteral("UPDATE CTACLICOMP SET CAI=?,VTOCAI=? WHERE CLIENTE=? AND "
                           "NROINTERNO=? AND CODIGO=?"),
            {w.Cai, w.VTOCAI, nota.CLIENTE(), nota.NROINTERNO(), nota.CODIGO()}, Gestion(),
            QStringLiteral("Al grabar la autorización de la nota")) &&
        t.commit()) {
        // The note in memory takes the code only after the commit. If storing fails the function
        // still answers true, because the code was granted and the print takes it from the
        // authorisation.
        nota.setCai(w.Cai);
        nota.setVTOCAI(w.VTOCAI);
    }
    return true;
}

// Returns true only when the run was stopped, by a refused authorisation or a cancelled listing.
// Having nothing to print, or a "no" to the question, returns false.
bool ImpresionNCND(ReciboAceptado &r, const Servicios &servicios)
{
    const SesionRecibo &s = r.sesion;
    // The receipt's notes in local currency: those of the foreign vouchers it settled.
    const CodigoNota credito = leoCodigoNota(DatosGenerales.NCRExt.trimmed());
    const CodigoNota debito = leoCodigoNota(DatosGenerales.NDRExt.trimmed());
    // The credit code decides for both kinds if it has copies, and the debit code otherwise, so
    // one run is either electronic or not as a whole.
    const CodigoNota &primero = !credito.copias.isEmpty() ? credito : debito;
    if (primero.copias.isEmpty())
        return false;
    const bool electronicas = primero.electronico == QLatin1String("S") && clienteElectronico(r);
    if (electronicas && DatosGenerales.UsarWS != QLatin1String("S"))
        return false;
    // The mark the receipt's postings carry in USOINTERNO: its internal number followed by its
    // code.
    const QString uso = r.Interno() + s.CodigoRecibo.codigo;
    // The notes' rows read whole before any is printed: each print runs its own transactions.
    struct FilaNota
    {
        QString aplicado, codigo, cabeza, codigoCabeza;
    };
    const auto filas = [&](const QStringList &codigos) {
        std::vector<FilaNota> leidas;
        Recordset rst;
        // The query always takes two codes; when only one is given it is passed twice, so the same
        // statement serves the first check and each kind.
        RutinasBaseDatos::AbroRecordsetGestion(
            rst,
            QStringLiteral("SELECT APLICADO,CODAPLICAD,CABEZA,CODCABEZA FROM CTACLI WHERE "
                           "CLIENTE=? AND CODAPLICAD IN (?,?) AND FECEMISION=? AND "
                           "MONEDAORIG='L' AND USOINTERNO=? ORDER BY APLICADO,CODAPLICAD"),
            {s.ClienteCuenta, codigos.value(0), codigos.value(1, codigos.value(0)), s.Emision,
             uso});
        for (; !rst.Eof(); rst.MoveNext())
            leidas.push_back(
                {rst.Texto(QStringLiteral("APLICADO")), rst.Texto(QStringLiteral("CODAPLICAD")),
                 rst.Texto(QStringLiteral("CABEZA")), rst.Texto(QStringLiteral("CODCABEZA"))});
        return leidas;
    };
    if (filas({credito.codigo, debito.codigo}).empty())
        return false;
    if (Dialogos::MsgBox(
            QStringLiteral("Desea imprimir las Notas de Debito o Crédito por Diferencia de Cambio"),
            Dialogos::Icono::Pregunta, QStringLiteral("Impresion Diferencias de Cambio"),
            Dialogos::Botones::SiNo, Dialogos::Respuesta::Si) != Dialogos::Respuesta::Si)
        return false;
    if (RutinasDorsel::ControloVencimientoCAI(r.sucursalCombo, s.Emision, DatosGenerales.PAIS) == 7)
        return false;
    // Declared before the switches change, so that the returns below restore them.
    const RestauroNumeracion restauro;
    numeracionDeNotas(electronicas);
    for (const CodigoNota *k : {&credito, &debito}) {
        if (!k->Existe() || k->copias.isEmpty())
            continue;
        const std::vector<FilaNota> notas = filas({k->codigo});
        if (notas.empty())
            continue;
        const std::optional<QStringList> lineas = leyenda(*k, servicios);
        // Cancelling the legend skips this kind of note only; the other is still offered.
        if (!lineas)
            continue;
        for (const FilaNota &f : notas) {
            Nota n;
            n.codigo = *k;
            n.electronica = electronicas;
            n.leyenda = *lineas;
            n.tituloCorrecta = QStringLiteral("Diferencia de Cambio");
            if (!preparoNota(r, n, f.aplicado, f.cabeza, f.codigoCabeza, r.sucursalCombo, false))
                continue;
            n.cuit = n.comprobante.Propiedad(QStringLiteral("CUIT")).toString();
            if (!autorizoEImprimo(r, n, servicios))
                return true;
        }
    }
    return false;
}

// Same result as ImpresionNCND: true only when the run was stopped. The notes come from column 10
// of the voucher rows, which holds the internal number of the note made for that voucher, blank
// when there is none.
bool ImpresionNC(ReciboAceptado &r, const Servicios &servicios)
{
    const SesionRecibo &s = r.sesion;
    const bool electronicas = clienteElectronico(r);
    if (electronicas && DatosGenerales.UsarWS != QLatin1String("S"))
        return false;
    bool hay = false;
    // Stops at the first note not yet completed, so the user is not asked when they have all been
    // printed.
    for (int fila = 0; fila < s.MatrizDatosComprobantes.Filas() && !hay; ++fila)
        hay = !s.MatrizDatosComprobantes(fila, 10).trimmed().isEmpty() &&
              !r.notasHechas.contains(
                  claveNota(s.MatrizDatosComprobantes(fila, Col::DCodigoNota).trimmed(),
                            s.MatrizDatosComprobantes(fila, 10).trimmed()));
    if (!hay || Dialogos::MsgBox(
                    QStringLiteral("Desea imprimir las Notas de Crédito"),
                    Dialogos::Icono::Pregunta, QStringLiteral("Impresión Notas de Crédito"),
                    Dialogos::Botones::SiNo, Dialogos::Respuesta::Si) != Dialogos::Respuesta::Si)
        return false;
    if (RutinasDorsel::ControloVencimientoCAI({}, s.Emision, DatosGenerales.PAIS) == 7)
        return false;
    const RestauroNumeracion restauro;
    numeracionDeNotas(electronicas);
    std::optional<QStringList> lineas;
    for (int fila = 0; fila < s.MatrizComprobantes.Filas(); ++fila) {
        // The two matrices run in parallel: the same row index gives the voucher in one and its
        // note in the other.
        const QString interno = s.MatrizDatosComprobantes(fila, 10).trimmed();
        if (interno.isEmpty())
            continue;
        Nota n;
        n.codigo = leoCodigoNota(s.MatrizDatosComprobantes(fila, Col::DCodigoNota).trimmed());
        if (!n.codigo.Existe())
            continue;
        // Asked at the first note found and shared by the rest; cancelling it ends the run with
        // nothing printed.
        if (!lineas && !(lineas = leyenda(n.codigo, servicios)))
            return false;
        n.electronica = electronicas;
        n.leyenda = *lineas;
        n.tituloCorrecta = QStringLiteral("Nota de Crédito");
        const QString cabeza = s.MatrizComprobantes(fila, Col::CNumero);
        // Used only for a note that is not electronic: the branch chosen in the window under
        // "DAST", and elsewhere the applied voucher's first four digits.
        const QString sucursal =
            DatosGenerales.NMOD == QLatin1String("DAST") ? r.sucursalCombo.left(4) : cabeza.left(4);
        // The posting decided which notes are electronic, numbered them so, and marked them.
        if (!preparoNota(r, n, interno, cabeza, s.MatrizDatosComprobantes(fila, Col::DCodigo),
                         sucursal, true))
            continue;
        ClsClientes cliente;
        cliente.setConexionActiva(Gestion());
        cliente.Leer(s.ClienteReal);
        n.cuit = cliente.Cuit();
        if (!autorizoEImprimo(r, n, servicios))
            return true;
    }
    return false;
}

bool Impresion(ReciboAceptado &r, const Servicios &servicios)
{
    const bool diferencias = ImpresionNCND(r, servicios);
    // ImpresionNC stands first in the expression so that it runs even when the first group was
    // stopped; the other way round, || would skip it.
    return ImpresionNC(r, servicios) || diferencias;
}

// Looks in the same two sources as the print: the voucher rows in memory and then, if they show
// nothing pending, the exchange-difference notes in CTACLI.
bool QuedanNotas(const ReciboAceptado &r)
{
    const SesionRecibo &s = r.sesion;
    for (int fila = 0; fila < s.MatrizDatosComprobantes.Filas(); ++fila) {
        const QString interno = s.MatrizDatosComprobantes(fila, 10).trimmed();
        if (!interno.isEmpty() &&
            !r.notasHechas.contains(
                claveNota(s.MatrizDatosComprobantes(fila, Col::DCodigoNota).trimmed(), interno)))
            return true;
    }
    const QStringList codigos{DatosGenerales.NCRExt.trimmed(), DatosGenerales.NDRExt.trimmed()};
    Recordset rst;
    RutinasBaseDatos::AbroRecordsetGestion(
        rst,
        QStringLiteral("SELECT APLICADO,CODAPLICAD FROM CTACLI WHERE CLIENTE=? AND CODAPLICAD IN "
                       "(?,?) AND FECEMISION=? AND MONEDAORIG='L' AND USOINTERNO=? ORDER BY "
                       "APLICADO,CODAPLICAD"),
        {s.ClienteCuenta, codigos[0], codigos[1], s.Emision,
         QString(r.Interno() + s.CodigoRecibo.codigo)});
    // A note counts as pending until its key is in notasHechas, so one printed but not completed
    // is still reported.
    for (; !rst.Eof(); rst.MoveNext())
        if (!r.notasHechas.contains(claveNota(rst.Texto(QStringLiteral("CODAPLICAD")),
                                              rst.Texto(QStringLiteral("APLICADO")))))
            return true;
    return false;
}

} // namespace ImpresionNotasRecibo
