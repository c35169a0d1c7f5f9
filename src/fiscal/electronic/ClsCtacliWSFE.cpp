#include "ClsCtacliWSFE.h"

void ClsCtacliWSFE::Limpiar()
{
    FISCAL = QStringLiteral("E");
    CLIENTE.clear();
    CODIGO.clear();
    Letra = QStringLiteral("A");
    NroReal.clear();
    FECEMISION = {};
    FECVENC = {};
    TOTALML = GRAVT1ML = NOGRAVT1ML = IVAT1ML = IVANOIT1ML = 0;
    Cuit.clear();
    NROREALCLI.clear();
    IMPUESTO = QStringLiteral("RI");
    IMPUESTOAFIP = QStringLiteral("01");
    Cai.clear();
    VTOCAI = {};
    CodigoAFIP.clear();
    FORMALIQ.clear();
    Motivo = QStringLiteral("00");
    Resultado = QStringLiteral("R");
    Reproceso = QStringLiteral("N");
    CodigoCUIT = QStringLiteral("80");
    PERCIVAML = 0;
    IDTRIBUTARIA1.clear();
    IDTRIBUTARIA2.clear();
    INCOTERMS = QStringLiteral("FOB");
    MONEDAEXPORTACION = QStringLiteral("DOL");
    IDIOMACOMP = QStringLiteral("E");
    TIPOEXPORTACION = QStringLiteral("1");
    CODPAIS = QStringLiteral("200");
    PAISENT = QStringLiteral("200");
    DESPACHO.clear();
    Concepto.clear();
    Cotizacion = 0;
    APLICADO.clear();
    CODAPLICADO.clear();
    m_comentario.clear();
    m_condVenta.clear();
    m_razonSocial.clear();
    m_domicilio.clear();
    m_items.assign(kUltimoItem + 1, Item{});
}

QString ClsCtacliWSFE::CorregirCaracteres(const QString &texto)
{
    // The ampersand first, so that the entities written after it are not escaped again.
    QString t = texto;
    t.replace(QLatin1Char('&'), QStringLiteral("&amp;"));
    t.replace(QLatin1Char('<'), QStringLiteral("&lt;"));
    t.replace(QLatin1Char('>'), QStringLiteral("&gt;"));
    t.replace(QLatin1Char('"'), QStringLiteral("&quot;"));
    t.replace(QLatin1Char('\''), QStringLiteral("&apos;"));
    return t;
}

ClsCtacliWSFE::Item *ClsCtacliWSFE::item(int i)
{
    return i >= 0 && i <= kUltimoItem ? &m_items[static_cast<size_t>(i)] : nullptr;
}

const ClsCtacliWSFE::Item &ClsCtacliWSFE::ItemTexto(int i) const
{
    static const Item vacio;
    return i >= 0 && i <= kUltimoItem ? m_items[static_cast<size_t>(i)] : vacio;
}

QString ClsCtacliWSFE::ITCODIGO(int i) const
{
    return CorregirCaracteres(ItemTexto(i).codigo);
}
void ClsCtacliWSFE::setITCODIGO(int i, const QString &v)
{
    if (Item *x = item(i))
        x->codigo = v;
}
QString ClsCtacliWSFE::ITDESCRIPCION(int i) const
{
    return CorregirCaracteres(ItemTexto(i).descripcion);
}
void ClsCtacliWSFE::setITDESCRIPCION(int i, const QString &v)
{
    if (Item *x = item(i))
        x->descripcion = v;
}
QString ClsCtacliWSFE::ITPRESENTACION(int i) const
{
    return ItemTexto(i).presentacion;
}
void ClsCtacliWSFE::setITPRESENTACION(int i, const QString &v)
{
    if (Item *x = item(i))
        x->presentacion = v;
}
double ClsCtacliWSFE::ITPRECIO(int i) const
{
    return ItemTexto(i).precio;
}
void ClsCtacliWSFE::setITPRECIO(int i, double v)
{
    if (Item *x = item(i))
        x->precio = v;
}
double ClsCtacliWSFE::ITCANTIDAD(int i) const
{
    return ItemTexto(i).cantidad;
}
void ClsCtacliWSFE::setITCANTIDAD(int i, double v)
{
    if (Item *x = item(i))
        x->cantidad = v;
}
double ClsCtacliWSFE::ITIMPORTE(int i) const
{
    return ItemTexto(i).importe;
}
void ClsCtacliWSFE::setITIMPORTE(int i, double v)
{
    if (Item *x = item(i))
        x->importe = v;
}
