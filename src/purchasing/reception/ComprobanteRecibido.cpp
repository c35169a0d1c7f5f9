/*
 * Fills the slots that are common to both receptions' printed supplier voucher. The derived
 * document first reads the supplier and carrier and collects its rows with tomoItem; the header,
 * item and foot methods then write that data at fixed positions of the lists the print run hands
 * over. Those methods read m_fila, m_valor and the global TextoComentario, so these must be set
 * for the copy being printed beforehand, and the lists must already be long enough.
 */
#include "ComprobanteRecibido.h"

#include "ClsArticulo.h"
#include "Conexiones.h"
#include "DatosGenerales.h"
#include "RutinasDorselImpresion.h"
#include "RutinasDorselSeries.h"
#include "RutinasSarvelTiposComprobante.h"
#include "SesionRecepcion.h"
#include "TablasBusquedas.h"
#include "TablasFilas.h"
#include "TextoComentario.h"

namespace Recepcion {

// Keeps a reference, not a copy: a currency changed before printing is seen, and the string must
// outlive this object.
ComprobanteRecibido::ComprobanteRecibido(const QString &monedaImpresion)
    : m_monedaImpresion(monedaImpresion)
{
}

// Rows print in the order of these calls, and each keeps ownership of the article it read, so
// printing needs no second reading. A service article with 0 units still prints.
void ComprobanteRecibido::tomoItem(int fila, const QString &articulo, double unidades)
{
    auto a = std::make_unique<ClsArticulo>();
    a->setConexionActiva(Gestion());
    if (!a->Leer(articulo) || (a->INVENTARIO() == QLatin1String("S") && unidades == 0))
        return;
    m_impresos.push_back({fila, std::move(a)});
}

QString ComprobanteRecibido::fecha(const QDate &d)
{
    return d.isValid() ? d.toString(QStringLiteral("dd/MM/yy")) : QString();
}

QString ComprobanteRecibido::numeroImpreso(const QString &numero)
{
    return numero.trimmed().isEmpty()
               ? QString()
               : RutinasDorsel::FormateoNumeroComprobante(numero, DatosGenerales.PAIS);
}

QString ComprobanteRecibido::nombreMoneda(bool impresion) const
{
    // The comparison covers both questions at once. With print currency "E", true gives the
    // foreign name and false the local one; with "L", true gives the local name and false the
    // foreign one.
    const bool extranjera = imprimeExtranjera() == impresion;
    return (extranjera ? DatosGenerales.MonedaExt : DatosGenerales.MonedaLocal).trimmed();
}

bool ComprobanteRecibido::leoProveedor(const QString &proveedor)
{
    m_proveedor.setConexionActiva(Gestion());
    const bool leido = m_proveedor.Leer(proveedor);
    if (leido)
        RutinasDorsel::CargoCamposAuxiliares(QStringLiteral("P"), m_proveedor, m_auxiliares);
    // Done even when the supplier is not found, because the header and the foot read four fields
    // by index without checking the size.
    while (m_auxiliares.size() < 4)
        m_auxiliares << QString();
    return leido;
}

void ComprobanteRecibido::leoTransporte(const QString &transporte, const QString &origen)
{
    QString funcion, postal;
    RutinasSarvel::LeoTransporte(transporte, m_transporte, m_domicilioTransporte,
                                 m_localidadTransporte, postal, false, funcion);
    RutinasSarvel::LeoOrigen(origen, m_origen, false, funcion);
}

// Writes up to slot 45, so the list needs at least 46 entries, and m_fila must point to the copy
// in hand.
void ComprobanteRecibido::cabeceraProveedor(QStringList &a, const QString &numero) const
{
    for (int i = 0; i < 4; ++i)
        a[10 + i] = m_auxiliares.at(i);
    a[14] = m_fila->nombre;
    a[15] = numeroImpreso(numero);
    for (int i = 0; i < 4; ++i)
        a[30 + i] = TextoComentario[std::size_t(i)];
    a[34] = m_transporte.trimmed();
    a[35] = m_domicilioTransporte.trimmed();
    a[36] = m_localidadTransporte.trimmed();
    a[37] = m_fila->copia.leyenda;
    a[45] = m_proveedor.TELEFONOS().trimmed();
}

double ComprobanteRecibido::articulo(QStringList &a, const ClsArticulo &art,
                                     const QString &presentacion) const
{
    QString nombre, funcion;
    double porBulto = 0;
    // `nombre` is reused by the three lookups, so each result has to be stored before the next one
    // runs.
    RutinasSarvel::LeoPresentacion(presentacion, nombre, porBulto, false, funcion);
    a[3] = nombre.trimmed();
    RutinasSarvel::LeoMarca(art.MARCA(), nombre, false, funcion);
    a[4] = nombre.trimmed();
    RutinasSarvel::LeoOrigen(art.ORIGEN(), nombre, false, funcion);
    a[5] = nombre.trimmed();
    QStringList auxiliares;
    RutinasDorsel::CargoCamposAuxiliares(QStringLiteral("A"), art, auxiliares);
    for (int i = 0; i < 4 && i < auxiliares.size(); ++i)
        a[6 + i] = auxiliares.at(i);
    if (m_valor != 0) {
        a[10] = nombreMoneda(true);
        a[11] = nombreMoneda(false);
    }
    return porBulto;
}

void ComprobanteRecibido::series(QStringList &a, const QString &series)
{
    const QStringList campos =
        RutinasDorsel::CamposDeSeries(RutinasDorsel::TrozosSeries(series, kLargoSerie), 64);
    // Fields that hold just blanks become empty, while the others keep their spaces, and with them
    // the alignment of the serials.
    for (int i = 0; i < campos.size(); ++i)
        a[19 + i] = campos.at(i).trimmed().isEmpty() ? QString() : campos.at(i);
}

void ComprobanteRecibido::pieProveedor(QStringList &a, const QString &numero) const
{
    // A copy without amounts leaves slots 6 and 7 untouched.
    if (m_valor != 0) {
        a[6] = nombreMoneda(true);
        a[7] = nombreMoneda(false);
    }
    a[8] = m_transporte.trimmed();
    for (int i = 0; i < 4; ++i)
        a[9 + i] = m_auxiliares.at(i);
    for (int i = 0; i < 4; ++i)
        a[17 + i] = TextoComentario[std::size_t(i)];
    a[21] = m_fila->nombre;
    a[22] = numeroImpreso(numero);
    a[23] = m_domicilioTransporte.trimmed();
    a[24] = m_localidadTransporte.trimmed();
    a[25] = m_fila->copia.leyenda;
}

} // namespace Recepcion
