/*
 * Lays a request for quotation out as a printable document and sends it through printing and
 * mailing. The constructor flattens the request into one list of rows; after that the document
 * answers by row index, filling numbered slots of a text list and a number list, so a slot's index
 * must stay in step with the printed form. The document holds references and pointers into the
 * request and the supplier, so both must outlive it, as they do in ImprimoPedido.
 */
#include "ImpresionPedidoCotizacion.h"

#include "AprobacionRequerimientos.h"
#include "ClsArticulo.h"
#include "ClsProveedo.h"
#include "Conexiones.h"
#include "CorridaComprobante.h"
#include "DatosGenerales.h"
#include "DocumentoBultosUnidades.h"
#include "ModificacionesTextos.h"
#include "RutinasDorselCliProv.h"
#include "TablasBusquedas.h"
#include "TablasFilas.h"

#include <memory>
#include <vector>

namespace PedidosCotizacion {

namespace {

// A printed line of the request, or (installation SULD) one of the texts kept for its item.
struct RenglonPedido
{
    // Points into the request's own lines; null marks a text row, which is how CamposItem tells
    // the two kinds apart.
    const LineaPedido *linea = nullptr;
    std::shared_ptr<ClsArticulo> articulo; // none when not found
    QString texto;
};

// The texts of installation SULD for the supplier and the item's requisition, lines 1 to 30.
QStringList textosSuld(const QString &proveedor, const ClaveLinea &c)
{
    // The key has fixed widths, 1 + 7 + 12 + 4 = 24 characters, with the item padded on the left:
    // item "3" goes in as three blanks and a 3. The result is left in the shared LineasTexto, so
    // it is copied out before another call can refill it.
    Modificaciones::LeoTextosItem(QStringLiteral("C") + proveedor.leftJustified(7, u' ', true) +
                                  c.numero.leftJustified(12, u' ', true) +
                                  c.item.rightJustified(4, u' ', true));
    QStringList textos;
    for (int i = 0; i < kLineasTexto; ++i)
        if (!LineasTexto[std::size_t(i)].trimmed().isEmpty())
            textos << LineasTexto[std::size_t(i)];
    return textos;
}

class DocumentoPedidoCotizacion final : public DocumentoBultosUnidades
{
public:
    DocumentoPedidoCotizacion(const PedidoCotizacion &p, const ClsProveedo &proveedor)
        : DocumentoBultosUnidades(71), m_p(p), m_proveedor(proveedor)
    {
        RutinasDorsel::CargoCamposAuxiliares(QStringLiteral("P"), proveedor, m_auxiliares);
        QString funcion;
        RutinasSarvel::LeoProvincia(proveedor.PROVINCIA(), m_provincia, funcion);
        m_provincia = m_provincia.left(20).trimmed();
        const bool suld = DatosGenerales.NMOD == QLatin1String("SULD");
        // Row order is print order, so each line's texts are pushed right behind it. Under SULD,
        // two lines with three texts each give 2 + 6 = 8 rows, and CantidadItems answers 8.
        for (const LineaPedido &l : p.lineas) {
            auto articulo = std::make_shared<ClsArticulo>();
            articulo->setConexionActiva(Gestion());
            // An article that cannot be read does not drop its line: code, quantities and dates
            // still print, without the article's own fields.
            if (!articulo->Leer(l.articulo, false))
                articulo.reset();
            m_renglones.push_back({&l, articulo, {}});
            if (suld)
                for (const QString &t : textosSuld(p.proveedor, l.primera))
                    m_renglones.push_back({nullptr, nullptr, t});
        }
    }

    CorridaComprobante::CopiasDocumento Copias() const override
    {
        return {QStringLiteral("CO"), {}, QStringLiteral("A"), {}, {}, true};
    }
    QString Titulo() const override { return QString::fromUtf8("Pedido de Cotización"); }
    int CantidadItems() const override { return int(m_renglones.size()); }
    void CamposItem(int item, QStringList &a, QList<double> &n) override;

private:
    void Cabecera(QStringList &a, QList<double> &n) const override;

    const PedidoCotizacion &m_p;
    const ClsProveedo &m_proveedor;
    QStringList m_auxiliares;
    QString m_provincia;
    std::vector<RenglonPedido> m_renglones;
};

void DocumentoPedidoCotizacion::Cabecera(QStringList &a, QList<double> &n) const
{
    Lugar(a, n);
    const ClsProveedo &p = m_proveedor;
    a[0] = DatosGenerales.NombreEmpresa.left(40).trimmed();
    a[1] = p.NUMERO().trimmed();
    a[2] = p.RAZONSOC().trimmed();
    a[3] = p.DIRECCION().trimmed();
    a[4] = p.CODPOSTAL().trimmed();
    a[5] = p.LOCALIDAD().trimmed();
    a[6] = m_provincia;
    a[7] = p.TELEFONOS().trimmed();
    // Slots 8 to 11 only: a longer list must not run into slot 12, which is filled next.
    for (int i = 0; i < 4 && i < m_auxiliares.size(); ++i)
        a[8 + i] = m_auxiliares.at(i);
    a[12] = Fila().nombre;
    a[13] = m_p.numero;
    a[14] = QDate::currentDate().toString(QStringLiteral("dd/MM/yy"));
    a[15] = AprobacionRequerimientos::UsuarioActual();
    for (int i = 0; i < 4; ++i)
        a[19 + i] = m_p.comentarios[std::size_t(i)];
    a[23] = Fila().copia.leyenda;
}

void DocumentoPedidoCotizacion::CamposItem(int item, QStringList &a, QList<double> &n)
{
    Lugar(a, n);
    const RenglonPedido &r = m_renglones[std::size_t(item)];
    // A text row uses the description's slot and leaves the rest as Lugar set it.
    if (!r.linea) {
        a[2] = r.texto;
        return;
    }
    const LineaPedido &l = *r.linea;
    a[1] = l.articulo;
    QString nombre, funcion;
    double porBulto = 0;
    RutinasSarvel::LeoPresentacion(l.presentacion, nombre, porBulto, false, funcion);
    a[3] = nombre.trimmed();
    if (r.articulo) {
        const ClsArticulo &art = *r.articulo;
        a[2] = art.DESCRIP().trimmed();
        CamposArticulo(art, a);
        a[16] = art.FABRICANTE().trimmed();
    }
    a[12] = l.item;
    a[13] =
        l.vencimiento.isValid() ? l.vencimiento.toString(QStringLiteral("dd/MM/yy")) : QString();
    // Both line endings become one before the split, so no carriage return reaches the print.
    // "a\r\nb" gives "a", "b" and an empty third slot, because value() answers an empty string
    // past the end.
    QString adicional = l.adicional;
    adicional.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    const QStringList renglones = adicional.split(u'\n');
    for (int i = 0; i < 3; ++i)
        a[29 + i] = renglones.value(i);
    // The supplier's own code and description lines of the article (38 on).
    RutinasDorsel::CargoDescripcionCliProv(a, QStringLiteral("S"), QStringLiteral("P"),
                                           m_p.proveedor);
    n[1] = l.bultos;
    n[2] = l.cantidad;
    n[3] = porBulto;
}

} // namespace

bool ImprimoPedido(const PedidoCotizacion &pedido)
{
    ClsProveedo proveedor;
    proveedor.setConexionActiva(Gestion());
    // A supplier that cannot be read prints nothing yet answers true, since false stands for a
    // print cut short.
    if (!proveedor.Leer(pedido.proveedor, false))
        return true;
    DocumentoPedidoCotizacion documento(pedido, proveedor);
    CorridaComprobante::Resultado resultado;
    const CorridaComprobante::Final final = CorridaComprobante::ImprimoPasada(documento, resultado);
    // Mail follows any pass that had output, even one that did not end as Correcta; the answer
    // reflects the print alone.
    if (final != CorridaComprobante::Final::SinSalida)
        CorridaComprobante::EnvioPorMail(documento, proveedor.LeerEmail(QStringLiteral("PC")));
    return final == CorridaComprobante::Final::Correcta;
}

} // namespace PedidosCotizacion
