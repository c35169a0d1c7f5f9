/*
 * Prints a batch invoice and, for one installation, prints it again split by article prefix.
 * FacturaImpresa first makes a private copy of the posting data and reshapes it for paper
 * (accumulated lines, filled descriptions, comment), so the caller's lines reach the posting as
 * they were. ImpresionFactura runs the paper copies over that copy and hands back the confirmation
 * and the delivery note number. EnvioCorreo builds the same copy again later for the mail copies.
 * Servicios ties these steps together as the callbacks the batch confirmation works through.
 */
#include "ImpresionBatch.h"

#include "CamposImpresionFactura.h"
#include "ClsArticulo.h"
#include "Conexiones.h"
#include "CorridaComprobante.h"
#include "DatosGenerales.h"
#include "RutinasSarvelTiposComprobante.h"

#include <memory>

namespace ImpresionBatch {

using namespace SesionFacturacion;

namespace {

bool instalacion(const char *codigo)
{
    return DatosGenerales.NMOD == QLatin1String(codigo);
}

// LongitudNiveles is read only after the article structure has been, since it belongs to that
// structure; AcumuloLineas takes a result of 0 as "compare whole codes".
int longitudArticulos()
{
    RutinasSarvel::LeoEstructuraNiveles(DatosGenerales.EstructuraArticulos);
    return LongitudNiveles;
}

// The invoice as it prints: its lines accumulated when the run asks, the single document's
// order named, its comment lines, and what the print run is handed with it.
class FacturaImpresa final
{
public:
    // Works on its own copy: k stays bound to the caller's unchanged data, while every change goes
    // into m_datos.
    explicit FacturaImpresa(const DatosPosteo &d) : m_datos(d)
    {
        const Comprobante &k = d.comprobante;
        if (k.acumulaArticulos)
            m_datos.lineas = AcumuloLineas(d.lineas, longitudArticulos());
        // A line whose description may change and was left empty prints the article's.
        LineasComprobante &l = m_datos.lineas;
        // UltimoItem is the index of the last row, not a count, and is -1 when there are none, so
        // the loop then does nothing. An article that cannot be read leaves its description empty.
        for (int fila = 0; fila <= l.UltimoItem; ++fila)
            if (const QString codigo = l.MatrizItems(fila, kItemArticulo).trimmed();
                !codigo.isEmpty() && l.MatrizItems(fila, kItemDescripcion).trimmed().isEmpty()) {
                ClsArticulo articulo;
                articulo.setConexionActiva(Gestion());
                if (articulo.Leer(codigo))
                    l.MatrizItems(fila, kItemDescripcion) = articulo.DESCRIP().trimmed();
            }
        // A single order's invoice names it; several name none, nor the order of a delivery
        // note.
        Comprobante &impreso = m_datos.comprobante;
        impreso.pedidoDelRemito.clear();
        if (!k.acumulaDocumentos && k.tipoPedido == QLatin1String("P"))
            impreso.numeroPedido = d.cabecera.pedido;
        // The comment has one of two sources, never both: the packed list of document numbers, or
        // the document's own text split at its line ends, with CR LF first reduced to LF so that
        // no stray CR is printed.
        QStringList lineas;
        if (k.imprimeDocumentos) {
            QStringList numeros;
            for (const DocumentoFacturado &documento : k.documentos)
                numeros << documento.numero;
            lineas = LineasDocumentos(k.tipoPedido, numeros);
        } else {
            lineas = QString(k.comentario)
                         .replace(QLatin1String("\r\n"), QLatin1String("\n"))
                         .split(QLatin1Char('\n'));
        }
        // Lines from the 49th on are dropped; the array's remaining entries stay empty strings.
        for (qsizetype i = 0; i < lineas.size() && i < 48; ++i)
            m_comentario[std::size_t(i)] = lineas.at(i);
        m_pedido.imprimeRemito = d.confirmacion.imprimeRemito == QLatin1String("S");
        m_pedido.numeroRemito = k.numeroRemito;
        m_pedido.motivoElectronico = d.confirmacion.motivoCae;
        // This points into the object itself, which is why copying is deleted below: a copy would
        // keep pointing at the comment of the first object. The object must also outlive the print
        // run that receives Pedido().
        m_pedido.comentario = &m_comentario;
        m_pedido.acumulado = k.acumulaDocumentos;
        m_pedido.correoTrasRegistro = true;
    }
    FacturaImpresa(const FacturaImpresa &) = delete;
    FacturaImpresa &operator=(const FacturaImpresa &) = delete;

    // Writable because the print run records its confirmation here; ImpresionFactura then copies
    // that back to the caller.
    DatosPosteo &Datos() { return m_datos; }
    const PedidoImpresion &Pedido() const { return m_pedido; }

private:
    DatosPosteo m_datos;
    std::array<QString, 51> m_comentario{};
    PedidoImpresion m_pedido;
};

// The invoice again as the document of one article prefix: the rows of the group, its own
// sums, "FACTURA: " and the invoice's number in its comment and the order of its first item.
class DocumentoPrefijo final : public CorridaComprobante::Documento
{
public:
    // The context is held by reference and shared by the documents of all groups, so it must
    // outlive them. The rows must not be empty, as the header takes its order from the first one.
    DocumentoPrefijo(const ContextoImpresion &contexto, std::vector<int> filas)
        : m_contexto(contexto), m_filas(std::move(filas))
    {
    }

    CorridaComprobante::CopiasDocumento Copias() const override
    {
        const DatosPosteo &d = *m_contexto.datos;
        return {QStringLiteral("PD"),
                QStringLiteral("9"),
                d.cliente.letra,
                {},
                d.comprobante.codigo.nombre,
                false};
    }
    QString Titulo() const override { return m_contexto.datos->titulo; }
    // Starting from a blank m_copia sets the sums back to zero, so that one copy's amounts do not
    // run into the next. The articles are read in the order of m_filas, which lets one item index
    // serve both vectors.
    void EmpiezoCopia(const CorridaComprobante::FilaCopia &fila) override
    {
        m_copia = {};
        m_copia.nombre = fila.nombre;
        m_copia.valorizada = fila.Valorizada();
        m_copia.leyenda = fila.copia.leyenda;
        m_copia.claveFormato = fila.copia.formato;
        m_articulos.clear();
        for (int f : m_filas) {
            auto articulo = std::make_unique<ClsArticulo>();
            articulo->setConexionActiva(Gestion());
            articulo->Leer(m_contexto.datos->lineas.MatrizItems(f, kItemArticulo).trimmed());
            m_articulos.push_back(std::move(articulo));
        }
    }
    // The invoice's normal header is filled in first and then partly overwritten, so the group's
    // order, blanks and comment must come after LlenoCabecera.
    void CamposCabecera(const CorridaComprobante::Hoja &hoja, QStringList &textos,
                        QList<double> &numeros) override
    {
        const DatosPosteo &d = *m_contexto.datos;
        m_copia.hoja = hoja.numero;
        m_copia.hojas = hoja.de;
        LlenoCabecera(m_contexto, m_copia, textos, numeros);
        const QString pedido = d.lineas.FilasItems[std::size_t(m_filas.front())].Pedido;
        textos[15] =
            RutinasDorsel::FormateoNumeroComprobante(pedido.trimmed(), DatosGenerales.PAIS);
        for (int campo : {21, 22, 23, 31, 32, 33})
            textos[campo].clear();
        textos[30] = comentario();
    }
    int CantidadItems() const override { return int(m_filas.size()); }
    void CamposItem(int item, QStringList &textos, QList<double> &numeros) override
    {
        // An item counts within the group, a row within the whole invoice: for rows {4, 5}, item 1
        // is row 5 and is passed on as line number 6.
        const int fila = m_filas[std::size_t(item)];
        LlenoItem(m_contexto, m_copia, fila, fila + 1, *m_articulos[std::size_t(item)], textos,
                  numeros);
    }
    void AcumuloItem(int item, const QList<double> &numeros) override
    {
        // The qualified name is needed: unqualified, it would find this method, which hides the
        // function of the same name.
        SesionFacturacion::AcumuloItem(m_contexto, m_copia, m_filas[std::size_t(item)], numeros);
    }
    void CamposTransporte(QStringList &textos, QList<double> &numeros) override
    {
        // Field numbers serve directly as indexes, so the lists are one longer than the highest
        // number. The carried-over line shows the two sums reached so far in this copy.
        textos = QStringList(kTextosImpresion + 1);
        textos[2] = QStringLiteral("Transporte");
        numeros = QList<double>(kNumerosItemImpresion + 1, 0.0);
        numeros[10] = m_copia.acumulados[10];
        numeros[15] = m_copia.acumulados[15];
    }
    // Only the group's own sums: the invoice's totals, taxes and discounts are not its own.
    void CamposPie(QStringList &textos, QList<double> &n) override
    {
        // LlenoPie writes the whole invoice's figures, so it must run before the numbers are
        // zeroed and the group's two sums put in their place.
        LlenoPie(m_contexto, m_copia, textos, n);
        const double total = m_copia.acumulados[10];
        const double otra = m_copia.acumulados[15];
        for (int i = 1; i <= 24; ++i)
            n[i] = 0;
        n[1] = n[10] = total;
        n[13] = n[22] = otra;
        for (int campo : {18, 19, 20})
            textos[campo].clear();
        textos[17] = comentario();
        for (int campo = 26; campo <= 28; ++campo)
            textos[campo].clear();
        // Runs after the clearing above so that what it writes remains, and takes the group's
        // total, not the invoice's, so that words and figures agree.
        if (m_copia.valorizada)
            ImporteEnLetras(m_contexto, m_copia, total, textos);
    }

private:
    QString comentario() const
    {
        return QStringLiteral("FACTURA: ") +
               RutinasDorsel::FormateoNumeroComprobante(
                   m_contexto.datos->confirmacion.numeroComprobante.trimmed(), DatosGenerales.PAIS);
    }

    const ContextoImpresion &m_contexto;
    std::vector<int> m_filas;
    std::vector<std::unique_ptr<ClsArticulo>> m_articulos; // a record class is not moved
    CopiaEnCurso m_copia;
};

// The runs of rows of one article prefix, in print order: rows without an article, and stock
// articles with nothing invoiced, left out.
std::vector<std::vector<int>> gruposPorPrefijo(const DatosPosteo &d)
{
    // Only neighbouring rows share a group: codes ABC1, ABC2, XYZ1, ABC3 give {0,1}, {2}, {3}. A
    // row left out does not touch prefijo, so it does not split the run around it. No group is
    // ever empty.
    std::vector<std::vector<int>> grupos;
    QString prefijo;
    for (int fila = 0; fila <= d.lineas.UltimoItem; ++fila) {
        const QString codigo = d.lineas.MatrizItems(fila, kItemArticulo).trimmed();
        if (codigo.isEmpty())
            continue;
        ClsArticulo articulo;
        articulo.setConexionActiva(Gestion());
        if (!articulo.Leer(codigo) || (articulo.INVENTARIO() == QLatin1String("S") &&
                                       d.lineas.FilasItems[std::size_t(fila)].Unidades == 0))
            continue;
        if (grupos.empty() || codigo.left(3) != prefijo)
            grupos.emplace_back();
        prefijo = codigo.left(3);
        grupos.back().push_back(fila);
    }
    return grupos;
}

} // namespace

// With the usual 45 and 14, "PEDIDOS: " takes 9 characters, so the first line holds two numbers
// (37; a third would make 51) and later lines three (42). Five numbers thus fill exactly two
// lines. An empty list gives no lines at all, not a lone title.
QStringList LineasDocumentos(const QString &tipo, const QStringList &numeros)
{
    int largo = 45, ancho = 14;
    if (instalacion("FISN")) {
        largo = 99;
        ancho = 6;
    } else if (DatosGenerales.PAIS == QLatin1String("P")) {
        largo = 50;
        ancho = 16;
    }
    QStringList lineas;
    QString linea =
        tipo == QLatin1String("P") ? QStringLiteral("PEDIDOS: ") : QStringLiteral("REMITOS: ");
    bool conNumero = false;
    for (const QString &numero : numeros) {
        // Cutting to one less than the width leaves at least one blank between neighbouring
        // numbers after the padding.
        const QString entrada =
            RutinasDorsel::FormateoNumeroCorto(numero, DatosGenerales.PAIS).right(ancho - 1);
        // conNumero keeps the title from being sent out on a line without any number.
        if (conNumero && linea.size() + ancho > largo) {
            lineas << linea.trimmed();
            linea.clear();
        }
        linea += entrada.leftJustified(ancho);
        conNumero = true;
    }
    if (conNumero)
        lineas << linea.trimmed();
    return lineas;
}

// Only neighbouring rows are compared, so equal articles must already be together; the batch run
// sorts its lines by article, dispatch and lot under the same option before printing. Rows without
// an article are dropped.
LineasComprobante AcumuloLineas(const LineasComprobante &l, int longitudCodigo)
{
    LineasComprobante acumuladas;
    acumuladas.Limpio();
    int j = -1;
    QString clave;
    for (int fila = 0; fila <= l.UltimoItem; ++fila) {
        const QString codigo = l.MatrizItems(fila, kItemArticulo).trimmed();
        if (codigo.isEmpty())
            continue;
        // The tabs in the key below keep its parts apart: without them dispatch "1" with lot "23"
        // would equal dispatch "12" with lot "3".
        const FilaItem &f = l.FilasItems[std::size_t(fila)];
        // Without a code structure the whole code tells one article from another.
        const QString esta = (longitudCodigo > 0 ? codigo.left(longitudCodigo) : codigo) +
                             QLatin1Char('\t') + f.Despacho.trimmed() + QLatin1Char('\t') +
                             f.Partida.trimmed();
        if (j < 0 || esta != clave) {
            acumuladas.CopioFila(++j, l, fila);
            clave = esta;
            // With a cut code, several full codes may fall into one line; the code and description
            // printed are those of the first.
            ClsArticulo articulo;
            articulo.setConexionActiva(Gestion());
            if (articulo.Leer(codigo))
                acumuladas.MatrizItems(j, kItemDescripcion) = articulo.DESCRIP().trimmed();
            acumuladas.FilasItems[std::size_t(j)].ItemPed.clear();
            continue;
        }
        FilaItem &a = acumuladas.FilasItems[std::size_t(j)];
        // The unit prices of the line printed are those of what it adds up.
        const double unidades = a.Unidades + f.Unidades;
        // Averages weighted by units: 10 at 5.00 and 30 at 7.00 give (50 + 210) / 40 = 6.50. They
        // need the old a.Unidades, so it is updated only afterwards. When the units cancel out to
        // zero, the prices already held stay, which avoids dividing by zero.
        if (unidades != 0) {
            a.PrecioIm = (a.PrecioIm * a.Unidades + f.PrecioIm * f.Unidades) / unidades;
            a.PrecioNeto = (a.PrecioNeto * a.Unidades + f.PrecioNeto * f.Unidades) / unidades;
            a.Precio = (a.Precio * a.Unidades + f.Precio * f.Unidades) / unidades;
        }
        a.Unidades = unidades;
        // These amounts simply add up; fields neither listed here nor handled around it keep the
        // first row's value.
        for (double ValoresItem::*campo :
             {&ValoresItem::Bultos, &ValoresItem::Total, &ValoresItem::GravT1,
              &ValoresItem::NoGravT1, &ValoresItem::IvaT1, &ValoresItem::IvaNoIT1,
              &ValoresItem::ImpInt, &ValoresItem::PercIva, &ValoresItem::PercIb,
              &ValoresItem::DescArt, &ValoresItem::RecFin, &ValoresItem::Bonific,
              &ValoresItem::Comision})
            a.*campo += f.*campo;
        for (std::size_t t = 0; t < a.Talles.size(); ++t)
            a.Talles[t] += f.Talles[t];
    }
    // Stays -1 when no row had an article, which the loops over rows take as empty.
    acumuladas.UltimoItem = j;
    return acumuladas;
}

ResultadoImpresion ImpresionFactura(DatosPosteo &datos, const ServiciosImpresion &servicios)
{
    FacturaImpresa impresa(datos);
    DatosPosteo &d = impresa.Datos();
    const ResultadoCorrida corrida = ImprimoComprobante(d, impresa.Pedido(), servicios);
    // Copied back even after an aborted run, and before the prefix documents, whose comment quotes
    // the invoice number from it.
    datos.confirmacion = d.confirmacion;
    if (!corrida.numeroRemito.isEmpty())
        datos.comprobante.numeroRemito = corrida.numeroRemito;
    // Given the caller's data and not the print copy, so the groups are made from the lines before
    // accumulation.
    if (!corrida.abortada && instalacion("LURV"))
        ImpresionPorPrefijoArticulo(datos);
    return ResultadoImpresion{!corrida.abortada, datos.confirmacion.numeroComprobante,
                              datos.confirmacion.numeroHasta, corrida.numeroControl};
}

void EnvioCorreo(DatosPosteo &datos)
{
    // Built afresh from the caller's data, which by now holds the numbers the paper run returned;
    // changes made to this copy while mailing are dropped.
    FacturaImpresa impresa(datos);
    EnvioCopiasMail(impresa.Datos(), impresa.Pedido());
}

void ImpresionPorPrefijoArticulo(const DatosPosteo &d)
{
    if (d.comprobante.codigo.formato.trimmed().isEmpty())
        return;
    // Declared before the documents that refer to it, so it is destroyed after them.
    ContextoImpresion contexto;
    PreparoContexto(contexto, d, d.comprobante.numeroRemito);
    std::vector<DocumentoPrefijo> documentos;
    for (std::vector<int> &grupo : gruposPorPrefijo(d))
        documentos.emplace_back(contexto, std::move(grupo));
    if (documentos.empty())
        return;
    // Each pass goes through all the documents from the first with a fresh result, and stops at
    // the first one that does not end correctly, returning how it ended.
    CorridaComprobante::Repito(d.titulo, [&documentos]() {
        CorridaComprobante::Resultado resultado;
        for (DocumentoPrefijo &documento : documentos)
            if (const auto final = CorridaComprobante::ImprimoPasada(documento, resultado);
                final != CorridaComprobante::Final::Correcta)
                return final;
        return CorridaComprobante::Final::Correcta;
    });
}

ServiciosImpresionFactura Servicios(const ServiciosImpresion &servicios)
{
    ServiciosImpresionFactura s;
    // The dialogs are captured by value, so the callback stays usable after the argument is gone.
    s.Imprimo = [servicios](DatosPosteo &d) { return ImpresionFactura(d, servicios); };
    s.SinCopias = SesionFacturacion::SinCopias;
    s.Registrado = EnvioCorreo;
    return s;
}

} // namespace ImpresionBatch
