/*
 * Prints a customer account voucher, on forms or through a fiscal printer. Impresion registers the
 * print, gathers the data common to its copies and hands a DocumentoCtaCte to the shared print
 * run, which takes the header, items, foot and mail data from it. ListadoFiscal instead drives the
 * printer callback through opening, item and closing, passing everything in shared buffers that
 * are refilled between commands. The printer's number ends up in the Cabecera, and AnuloFiscal
 * cancels a voucher left open by a step that failed.
 */
#include "ImpresionCtaCte.h"

#include "CamposImpresionCtaCte.h"
#include "CorridaComprobante.h"
#include "DatosGenerales.h"
#include "RegistroListado.h"
#include "RutinasDorselControl.h"
#include "RutinasDorselImpresion.h"
#include "RutinasDorselPercepciones.h"
#include "RutinasGeneralesRedondeo.h"
#include "RutinasSarvelTiposComprobante.h"
#include "TablasBusquedas.h"
#include "TablasFilas.h"
#include "TextoComentario.h"

#include <QTime>

namespace CtaCteClientes {

namespace {

using CorridaComprobante::FilaCopia;

// The copy rows of the voucher's code: the electronic ones "CE" for an electronic voucher.
CorridaComprobante::CopiasDocumento copiasDe(const SesionCtaCteClientes &s)
{
    return {s.SucursalElectronica ? QStringLiteral("CE") : s.codigo.tipo, s.codigo.formato.left(1),
            s.LetraComprobante, s.codigo.tipo, s.codigo.descripcion};
}

// An electronic voucher prints only where the company issues them.
bool imprimible(const SesionCtaCteClientes &s)
{
    return !s.codigo.formato.isEmpty() &&
           (!s.SucursalElectronica || DatosGenerales.HabilitarFE == QLatin1String("S"));
}

// The voucher as the one print run sees it: the valued copy rows of its code and the fields of
// its header, its concept lines (the amounts on the first only) and its foot.
class DocumentoCtaCte final : public CorridaComprobante::Documento
{
public:
    // Keeps references to the session, header and concept, which must outlive it, and its own copy
    // of the print data. The number of copies and the mail recipient, looked up under another key
    // for electronic vouchers, are read once here.
    DocumentoCtaCte(SesionCtaCteClientes &s, const Cabecera &c, const CopiaImpresionCtaCte &datos,
                    const QStringList &concepto)
        : m_s(s), m_c(c), m_datos(datos), m_concepto(concepto),
          m_copiasCliente(s.clientes.Propiedad(QStringLiteral("COPIASFACT")).toInt()),
          m_email(
              s.clientes
                  .LeerEmail(s.SucursalElectronica ? QStringLiteral("FE") : QStringLiteral("CO"))
                  .trimmed())
    {
    }

    CorridaComprobante::CopiasDocumento Copias() const override { return copiasDe(m_s); }
    bool Imprime(const FilaCopia &fila) const override { return fila.Valorizada(); }
    QString Titulo() const override { return kTitulo; }
    void PreparoSalida(const FilaCopia &fila, RegistroListado &r) override
    {
        // A voucher without a number gets no mail data or file name.
        if (m_c.numero.trimmed().isEmpty())
            return;
        const QString numero = m_c.numeroS + m_c.numero;
        r.DatosMail[0] = fila.nombre;
        r.DatosMail[1] = RutinasDorsel::FormateoNumeroComprobante(numero, DatosGenerales.PAIS);
        r.DatosMail[2] = m_c.emision.toString(QStringLiteral("dd/MM/yy"));
        r.DatosMail[3] = m_c.cliente;
        r.DatosMail[4] = m_s.ocasional.razonSocial;
        r.MailDestinatarios = m_email;
        // Account 00123, number 000100001234 and code FC give "CC00123-000100001234-FC".
        r.PDFArchivo = QStringLiteral("CC") + m_s.ClienteCuenta + QLatin1Char('-') + numero +
                       QLatin1Char('-') + m_c.codigo;
    }
    // The customer's number of copies, none for one that takes none on paper.
    int VecesPorCopia(const FilaCopia &) const override { return m_copiasCliente; }
    QString AvisoFormulario(const FilaCopia &) const override
    {
        return QLatin1Char('\'') + m_s.LetraComprobante + QLatin1Char('\'');
    }
    void EmpiezoCopia(const FilaCopia &fila) override
    {
        // CantidadItems reads this pointer, so a copy has to be started before its items are asked
        // for, and the row must live as long as the copy.
        m_fila = &fila;
        m_datos.nombre = fila.nombre;
        m_datos.leyenda = fila.copia.leyenda;
        m_datos.claveFormato = fila.copia.formato;
    }
    void CamposCabecera(const CorridaComprobante::Hoja &, QStringList &textos,
                        QList<double> &) override
    {
        textos = TextosCabeceraCtaCte(m_s, m_c, m_datos);
    }
    // One line of the concept per item line of the row.
    int CantidadItems() const override { return m_fila->copia.lineasItems; }
    void CamposItem(int item, QStringList &textos, QList<double> &numeros) override
    {
        // value gives an empty text past the last concept line, so a short concept needs no
        // padding. The amounts are zeroed, not removed, to keep their positions.
        textos = TextosItemCtaCte(m_concepto.value(item));
        numeros = ImportesItemCtaCte(m_s, m_c);
        if (item > 0)
            numeros.fill(0);
    }
    QList<int> LineasItem(int, const RutinasDorsel::LineasImpresion &, int) const override
    {
        return {1};
    }
    void CamposPie(QStringList &textos, QList<double> &numeros) override
    {
        textos = TextosPieCtaCte(m_s, m_c, m_datos);
        numeros = ImportesPieCtaCte(m_s, m_c);
    }
    // Counts in this document's copy, which the header and foot texts receive, and in the session,
    // which outlasts it.
    void Reimpresion() override
    {
        ++m_datos.reimpresion;
        ++m_s.CantidadReimpresiones;
    }

    const QString &Email() const { return m_email; }

private:
    SesionCtaCteClientes &m_s;
    const Cabecera &m_c;
    CopiaImpresionCtaCte m_datos;
    const QStringList &m_concepto;
    const int m_copiasCliente;
    const QString m_email;
    const FilaCopia *m_fila = nullptr;
};

} // namespace

// Returns an empty text for a voucher that would not be printed at all, since missing copies then
// do not matter.
QString SinCopias(const SesionCtaCteClientes &s, const Cabecera &c)
{
    if (!imprimible(s))
        return {};
    return CorridaComprobante::AvisoSinCopias(copiasDe(s), c.codigo);
}

void Impresion(SesionCtaCteClientes &s, Cabecera &c)
{
    s.CantidadReimpresiones = 0;
    if (!imprimible(s))
        return;
    const CorridaComprobante::CopiasDocumento copias = copiasDe(s);
    // Checked before GraboControl, so a voucher without copies is not registered as printed.
    if (!RutinasDorsel::ExistenCopiasComprobante(copias.tipo, copias.formato))
        return;
    s.NumeroControlImpresion = RutinasDorsel::GraboControl(
        c.codigo, s.codigo.descripcion, QStringLiteral("Cuenta Corriente"), c.emision,
        s.codigo.tipo, s.LetraComprobante, c.numeroS + c.numero, c.cliente, s.ocasional.razonSocial,
        s.importes.ml[kTotal], s.importes.me[kTotal]);
    CopiaImpresionCtaCte datos;
    QStringList auxiliares;
    RutinasDorsel::CargoCamposAuxiliares(QStringLiteral("C"), s.clientes, auxiliares);
    for (std::size_t i = 0; i < datos.auxiliares.size(); ++i)
        datos.auxiliares[i] = auxiliares.value(int(i));
    // Taken once, so the copies of a run carry the same time.
    datos.hora = QTime::currentTime().toString(QStringLiteral("HH:mm:ss"));
    // Completes datos, which has to be full before the document is built, because the document
    // copies it.
    AutorizacionImpresaCtaCte(s, c, datos);
    // The lines the concept dialog gave, else those of the concept stored.
    const QStringList concepto =
        s.LineasLeyenda.isEmpty() ? s.ConceptoLeido.split(QStringLiteral("\r\n")) : s.LineasLeyenda;
    DocumentoCtaCte documento(s, c, datos, concepto);
    // A line refused while printing still lets the mail go; an output that does not open ends
    // everything.
    CorridaComprobante::Imprimo(documento, documento.Email());
}

// Joins the concept and the comment lines that are not blank: "Flete" with "Ref 12  ", "", "Zona"
// and "" gives three lines, "Flete", "Ref 12" and "Zona". Leading spaces stay.
QString ConceptoConComentario(const QString &concepto, const std::array<QString, 4> &comentario)
{
    QStringList lineas;
    if (!concepto.isEmpty())
        lineas << concepto;
    for (QString linea : comentario) {
        if (linea.trimmed().isEmpty())
            continue;
        // Cannot run out of characters, as blank lines were skipped above.
        while (linea.back().isSpace())
            linea.chop(1);
        lineas << linea;
    }
    return lineas.join(QStringLiteral("\r\n"));
}

// Sends the voucher in three commands, each reading the buffers just filled. It returns false at
// the first command refused, and the header's number is then blank.
bool ListadoFiscal(SesionCtaCteClientes &s, Cabecera &c, const QString &marcaFiscal,
                   const std::array<QString, 4> &comentario, SesionFacturacion::BuffersFiscales &b,
                   const SesionFacturacion::ImpresoraFiscal &impresora)
{
    using namespace SesionFacturacion;
    s.ConceptoLeido = ConceptoConComentario(s.ConceptoLeido, comentario);
    c.fiscal = marcaFiscal;

    b.Limpio();
    const auto corta = [](const QDate &d, const char *formato) {
        return d.isValid() ? d.toString(QString::fromLatin1(formato)) : QString();
    };
    const auto deCliente = [&s](const char *columna) {
        return s.clientes.Propiedad(QString::fromLatin1(columna)).toString().trimmed();
    };
    QStringList &t = b.TextosImpresion;
    CargoTextosClienteCtaCte(t, s, c);
    t[38] = s.NumeroAplicado;
    t[39] = QStringLiteral("Hoja 1 de 1.");
    t[40] = corta(c.emision, "dd");
    t[42] = corta(c.emision, "yy");
    t[44] = deCliente("CONTACTO");
    t[45] = deCliente("TELEFONOS");
    QStringList &f = b.DatosFiscales;
    // The driver reads the voucher's letter from the first slot.
    f[1] = s.LetraComprobante;
    f[2] = s.CondicionIvaAfip;
    f[3] = s.clientes.CodigoCUIT();
    f[4] = s.codigo.tipo;

    // Blanks the number, which the printer has not confirmed. DocumentoFiscalAbierto is left
    // alone: after a refused item or closing it still says Comprobante, which is what AnuloFiscal
    // looks for.
    const auto fallo = [&c] {
        c.numeroS.clear();
        c.numero.clear();
        return false;
    };
    if (!impresora(QLatin1String(kFiscalAbro), b))
        return fallo();
    // Raised only once the printer has accepted the opening, so that a refused one leaves nothing
    // to cancel.
    b.DocumentoFiscalAbierto = DocumentoFiscal::Comprobante;

    const std::array<double, kCamposImporte> &ml = s.importes.ml;
    t.fill(QString(), 71);
    QList<double> &item = b.NumerosItemImpresion;
    item.fill(0, 31);
    item[2] = 1;
    item[20] = ml[kInternos];
    item[23] = RutinasGenerales::RedondeoImportes(ml[kGravado] + ml[kNoGravado]);
    // The VAT rate is worked back from the amounts: 105 on a net of 1000 gives 10.5. Internal
    // taxes of 50 on that net give 0.05. Without a taxed net both stay 0 and nothing is divided by
    // zero.
    if (ml[kGravado] != 0) {
        item[4] = RutinasGenerales::RedondeoDecimales(ml[kIva] / ml[kGravado] * 100, 1);
        item[22] = ml[kInternos] / ml[kGravado];
    }
    t[13] = comentario[0];
    // The other three comment lines share one slot as columns of 50: each is cut or padded, so
    // they start at 0, 50 and 100.
    for (std::size_t i = 1; i < comentario.size(); ++i)
        t[19] += comentario[i].left(50).leftJustified(50);
    t[2] = QStringLiteral(".");
    if (!impresora(QLatin1String(kFiscalItem), b))
        return fallo();

    // Emptied again so that no item text is carried into the closing command.
    t.fill(QString(), 71);
    QList<double> &pie = b.NumerosImpresion;
    pie.fill(0, 71);
    pie[7] = ml[kNoInscripto];
    pie[9] = ml[kPercepcionIva];
    pie[10] = ml[kTotal];
    RutinasDorsel::CargoPercepcionesImpresion(QStringLiteral("L"), c.monedaImpresion,
                                              s.importes.percepciones, 0, 1, pie, t,
                                              QStringLiteral("S"));
    if (!impresora(QLatin1String(kFiscalCierro), b))
        return fallo();
    b.DocumentoFiscalAbierto = DocumentoFiscal::Ninguno;
    // The driver leaves the number the printer gave in the first text.
    c.numeroS = t[0].left(4);
    // With "000100001234" the branch is "0001" and the number "00001234".
    c.numero = t[0].right(8);
    return true;
}

// Acts only while the buffers say a voucher is open, as after a failed item or closing in
// ListadoFiscal. A refused cancellation leaves the header unchanged; a successful one gives it the
// number returned, split into branch and number as there.
AnulacionFiscal AnuloFiscal(Cabecera &c, SesionFacturacion::BuffersFiscales &buffers,
                            const SesionFacturacion::ImpresoraFiscal &impresora)
{
    if (buffers.DocumentoFiscalAbierto != SesionFacturacion::DocumentoFiscal::Comprobante)
        return AnulacionFiscal::NadaAbierto;
    QString numero;
    if (!SesionFacturacion::AnuloDocumentoFiscal(buffers, impresora, numero))
        return AnulacionFiscal::Rechazada;
    c.numeroS = numero.left(4);
    c.numero = numero.right(8);
    return AnulacionFiscal::Anulada;
}

} // namespace CtaCteClientes
