/*
 * Prints the voucher of one process of an order's closing. ImprimoComprobante reads the movement
 * code and builds a Corrida, whose constructor gathers the product lines; the CorridaComprobante
 * routines then drive it through its overridden methods, which fill numbered text and number slots
 * for header, items, carry-over and foot. The running totals live in Corrida and start again with
 * each copy. It keeps references to the closing and the code, so both have to outlive the run.
 */
#include "ImpresionCierre.h"

#include "ClsArticulo.h"
#include "Conexiones.h"
#include "CorridaComprobante.h"
#include "DatosGenerales.h"
#include "RegistroListado.h"
#include "RutinasDorselImpresion.h"
#include "RutinasSarvelTiposComprobante.h"
#include "TablasBusquedas.h"
#include "TablasFilas.h"

#include <memory>
#include <vector>

namespace CierreOrdenes {

namespace {

// Header, item, carry-over and foot all get this many slots from LugarParaCampos, so the fixed
// indexes used below have to stay under it.
constexpr int kCampos = 71;
// A voucher's fields hold four serials of 15 and a blank each.
constexpr int kAnchoSeries = 64;

// A blank code is not looked up and gives a blank name; a name found is cut to 15 characters.
QString NombreDeposito(const QString &codigo)
{
    QString nombre, funcion;
    if (!codigo.trimmed().isEmpty())
        RutinasSarvel::LeoDeposito(codigo.trimmed(), nombre, false, funcion);
    return nombre.left(15).trimmed();
}

// One product line as it prints: its article, its batch, quantity, packages and price, and the
// serials of the order's product.
struct LineaImpresa
{
    // The record read in lineas is kept whole, so each copy prints from it without reading the
    // article again.
    std::unique_ptr<ClsArticulo> articulo;
    QString partida;
    double cantidad = 0;
    double bultos = 0;
    double precio = 0;
    QStringList series;
};

class Corrida final : public CorridaComprobante::Documento
{
public:
    // proceso counts from 1, so process 2 takes grupos[1]. m_g is declared before m_deposito,
    // whose initialiser reads it, and that order has to stay.
    Corrida(const Cierre &c, const CodigoMovimiento &cm, const QString &titulo)
        : m_c(c), m_g(c.grupos[std::size_t(c.proceso - 1)]), m_cm(cm), m_titulo(titulo),
          m_deposito(NombreDeposito(m_g.deposito)),
          m_comentario(c.comentario.split(QLatin1Char('\n')))
    {
        // Header and foot read four comment lines by index, so a shorter comment is padded; lines
        // past the fourth are not printed.
        while (m_comentario.size() < 4)
            m_comentario << QString();
        lineas();
    }

    CorridaComprobante::CopiasDocumento Copias() const override
    {
        return {QStringLiteral("VM"), m_cm.copias, QStringLiteral("A"), {}, m_cm.nombre, false};
    }
    QString Titulo() const override { return m_titulo; }
    void PreparoSalida(const CorridaComprobante::FilaCopia &f, RegistroListado &r) override
    {
        r.DatosMail[0] = f.nombre;
        r.PDFArchivo = RutinasDorsel::NombreDocumentoStock(
            m_c.emision, m_cm.codigo, m_c.NroComp(m_c.proceso), QStringLiteral("X"));
    }
    CorridaComprobante::Paginacion Hojas() const override
    {
        return CorridaComprobante::Paginacion::AreaFija;
    }
    void EmpiezoCopia(const CorridaComprobante::FilaCopia &f) override
    {
        // comunes reads the copy's row through this pointer, so it has to be set before a header
        // or foot is filled.
        m_fila = &f;
        m_cantidad = m_importe = m_bultos = 0;
    }
    void CamposCabecera(const CorridaComprobante::Hoja &, QStringList &a, QList<double> &n) override
    {
        comunes(a, n);
        a[6] = m_c.orden.OBSERVACIONES().trimmed();
        for (int i = 0; i < 4; ++i)
            a[22 + i] = m_comentario.at(i);
        a[26] = m_c.orden.NUMERO();
    }
    int CantidadItems() const override { return int(m_lineas.size()); }
    void CamposItem(int item, QStringList &a, QList<double> &n) override;
    void AcumuloItem(int, const QList<double> &n) override
    {
        // Slots 1, 3 and 4 are where CamposItem puts quantity, amount and packages;
        // CamposTransporte writes the totals back to the same three.
        m_cantidad += n[1];
        m_importe += n[3];
        m_bultos += n[4];
    }
    void CamposTransporte(QStringList &a, QList<double> &n) override
    {
        CorridaComprobante::LugarParaCampos(a, n, kCampos);
        a[2] = QStringLiteral("Transporte");
        n[1] = m_cantidad;
        n[3] = m_importe;
        n[4] = m_bultos;
    }
    void CamposPie(QStringList &a, QList<double> &n) override
    {
        comunes(a, n);
        for (int i = 0; i < 4; ++i)
            a[11 + i] = m_comentario.at(i);
        // The foot numbers its slots differently: the amount is in 2 and the rate in 3, where an
        // item has its price and amount.
        n[1] = m_cantidad;
        n[2] = m_importe;
        n[3] = m_g.cotizacion;
        n[4] = m_bultos;
    }

private:
    void lineas();
    // The header's and foot's shared slots.
    void comunes(QStringList &a, QList<double> &n) const
    {
        CorridaComprobante::LugarParaCampos(a, n, kCampos);
        a[0] = DatosGenerales.NombreEmpresa.trimmed();
        a[1] = m_c.emision.toString(QStringLiteral("dd/MM/yy"));
        a[2] = m_fila->nombre.trimmed().isEmpty() ? m_cm.nombre : m_fila->nombre;
        a[3] =
            RutinasDorsel::FormateoNumeroComprobante(m_c.NroComp(m_c.proceso), DatosGenerales.PAIS);
        a[4] = m_deposito;
        a[7] = m_fila->copia.leyenda;
    }

    const Cierre &m_c;
    const Grupo &m_g;
    const CodigoMovimiento &m_cm;
    QString m_titulo;
    QString m_deposito;
    QStringList m_comentario;
    std::vector<LineaImpresa> m_lineas;
    const CorridaComprobante::FilaCopia *m_fila = nullptr;
    double m_cantidad = 0;
    double m_importe = 0;
    double m_bultos = 0;
};

void Corrida::lineas()
{
    // Row 0 is the order's product as its group holds it; the further rows as the table does.
    std::vector<FilaProducto> filas{
        {m_c.orden.Articulo(), m_g.partida, m_g.cantidad, m_g.bultos, m_g.precioML}};
    // The table's own row 0 is passed over in favour of the group's, so productos has to hold at
    // least one row.
    filas.insert(filas.end(), m_c.productos.begin() + 1, m_c.productos.end());
    for (std::size_t r = 0; r < filas.size(); ++r) {
        const FilaProducto &f = filas[r];
        auto a = std::make_unique<ClsArticulo>();
        a->setConexionActiva(Gestion());
        // A row with a blank article, a zero quantity or an article that cannot be read is left
        // out of the voucher.
        if (f.articulo.trimmed().isEmpty() || f.cantidad == 0 || !a->Leer(f.articulo.trimmed()))
            continue;
        LineaImpresa l{std::move(a), f.partida.trimmed(), f.cantidad, f.bultos, f.precio, {}};
        // r is the position before any row was dropped, so 0 still means the order's product, the
        // one the group's serials belong to.
        if (r == 0 && l.articulo->NROSERIE() == QLatin1String("S"))
            for (const QString &s : RutinasDorsel::TrozosSeries(m_g.series, kLargoSerie))
                if (!s.trimmed().isEmpty())
                    l.series << s.trimmed();
        m_lineas.push_back(std::move(l));
    }
}

void Corrida::CamposItem(int item, QStringList &a, QList<double> &n)
{
    CorridaComprobante::LugarParaCampos(a, n, kCampos);
    const LineaImpresa &l = m_lineas[std::size_t(item)];
    const ClsArticulo &art = *l.articulo;
    QString nombre, funcion;
    a[1] = art.NUMERO().trimmed();
    a[2] = art.DESCRIP().trimmed();
    RutinasSarvel::LeoMarca(art.MARCA(), nombre, false, funcion);
    a[3] = nombre.trimmed();
    RutinasSarvel::LeoOrigen(art.ORIGEN(), nombre, false, funcion);
    a[4] = nombre.trimmed();
    a[5] = a[7] = m_deposito;
    QStringList auxiliares(4);
    RutinasDorsel::CargoCamposAuxiliares(QStringLiteral("A"), art, auxiliares);
    for (int i = 0; i < 4; ++i)
        a[8 + i] = auxiliares.at(i);
    // Numbered by printed position, so dropped rows leave no gap: the first line is "0001".
    a[12] = QString::number(item + 1).rightJustified(4, QLatin1Char('0'));
    const bool despachos = art.DESPACHO() == QLatin1String("S");
    const bool partidas = art.PARTIDA() == QLatin1String("S");
    if (despachos)
        a[13] = m_g.despacho.trimmed();
    if (!art.CODTALLE().trimmed().isEmpty())
        RutinasDorsel::CargoTallesImpresion(art.CODTALLE().trimmed(), a, m_g.talles);
    const QStringList series = RutinasDorsel::CamposDeSeries(l.series, kAnchoSeries);
    // The first serial field is added after what slot 18 already holds, since CargoTallesImpresion
    // was handed the same array; the others replace their slots.
    for (int i = 0; i < series.size() && !l.series.isEmpty(); ++i)
        a[18 + i] = (i == 0 ? a[18] : QString()) + series.at(i);
    if (partidas)
        a[29] = l.partida;
    a[30] = art.CODBARRAS().trimmed();
    if ((despachos || partidas) && !m_g.vencimiento.trimmed().isEmpty())
        a[36] = m_g.vencimiento.trimmed();
    n[1] = l.cantidad;
    n[2] = l.precio;
    n[3] = l.cantidad * l.precio;
    // A line without packages counts its quantity instead: 12 units and 0 packages print 12, and
    // AcumuloItem adds that 12 to the packages total.
    n[4] = l.bultos != 0 ? l.bultos : l.cantidad;
}

} // namespace

void ImprimoComprobante(const Cierre &c, const QString &titulo)
{
    if (!Imprime(c))
        return;
    const std::optional<CodigoMovimiento> cm =
        LeoCodigoMovimiento(c.codigos[std::size_t(c.proceso)]);
    Corrida corrida(c, *cm, titulo);
    // With no copy to print, nothing is sent to paper.
    if (!CorridaComprobante::Filas(corrida, false).empty())
        CorridaComprobante::ImprimoEnPapel(corrida);
}

} // namespace CierreOrdenes
