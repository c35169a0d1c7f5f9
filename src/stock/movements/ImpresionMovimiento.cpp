/*
 * Prints a stock movement, a production slip or a transfer by filling numbered text and number
 * fields as the print run asks for them. Corro does the checks and questions, registers the
 * control row, loads what the copies share into members and hands the object to
 * CorridaComprobante. EmpiezoCopia must precede the other callbacks of a copy: it sets the copy
 * row they read, clears the totals and rebuilds the items. AcumuloItem then sums the figures each
 * item printed, for the carry-over and the foot. Field numbers depend on the layout (supplier
 * voucher, production, other movement, slip), so an item's number field and its total must be
 * changed together.
 */
#include "ImpresionMovimiento.h"

#include "ApoyoRutinas.h"
#include "ClsArticulo.h"
#include "ClsDespacho.h"
#include "ClsProveedo.h"
#include "Conexiones.h"
#include "CorridaComprobante.h"
#include "DatosGenerales.h"
#include "Dialogos.h"
#include "RegistroListado.h"
#include "RutinasDorselAutorizaciones.h"
#include "RutinasDorselCliProv.h"
#include "RutinasDorselControl.h"
#include "RutinasDorselImpresion.h"
#include "RutinasDorselStock.h"
#include "RutinasDorselTextos.h"
#include "RutinasGeneralesDatosGenerales.h"
#include "RutinasSarvelCuentas.h"
#include "RutinasSarvelTiposComprobante.h"
#include "Sistema.h"
#include "TablasBusquedas.h"
#include "TablasFilas.h"
#include "TextoComentario.h"

#include <QTime>

#include <memory>
#include <optional>

namespace ImpresionMovimiento {

namespace {

using MovimientosStock::ItemsMovimiento;

// A blank code gives an empty name without a lookup. Corro takes an empty name as "not found yet"
// and goes on to the next row.
QString NombreDeposito(const QString &codigo)
{
    QString nombre, funcion;
    if (!codigo.trimmed().isEmpty())
        RutinasSarvel::LeoDeposito(codigo.trimmed(), nombre, false, funcion);
    return nombre.trimmed();
}

// The first rate of the article's tax code, in percent; Brazil keeps a row per province, the
// supplier's.
double TasaImpuestoArticulo(const ClsArticulo &articulo, const QString &provincia)
{
    RutinasSarvel::NombresImpuesto nombres{};
    RutinasSarvel::FactoresImpuesto factores{};
    QString letra, funcion;
    // The province enters the key for country "Z" alone; elsewhere the key is "A" and the
    // article's tax code.
    const QString porProvincia =
        DatosGenerales.PAIS == QLatin1String("Z") ? provincia.trimmed() : QString();
    RutinasSarvel::LeoImpuesto(QStringLiteral("A") + articulo.IMPUESTOS().trimmed() + porProvincia,
                               letra, nombres, factores, false, funcion);
    // The factor is a fraction: 0.21 is returned as 21.
    return factores[3][1] * 100; // the value-added tax slot
}

// One printed item: its row and its article (none for a slip's composition).
struct ItemImpreso
{
    // Indexes the movement's item table, or the slip's own rows when a slip is printed, so it has
    // to be read with the source that impresos() took it from.
    int fila = 0;
    std::unique_ptr<ClsArticulo> articulo;
};

// What an item of an article with dispatches or lots prints of them: its own dispatch and lot,
// the customs office's description and the origin's name (the item's, else its dispatch row's),
// and from that row, when found, the shipment, the dispatch year and the expiry.
struct DatosDespacho
{
    // When no dispatch row is found, `embarque`, `anio` and `vence` stay empty, while `despacho`
    // and `partida` still hold what the item says.
    QString despacho, partida, aduana, origen, embarque, anio, vence;
    bool hallado = false;
};

// The dispatch data of an item of an article with dispatches or lots; the customs office and
// origin the item names, else its dispatch row's.
std::optional<DatosDespacho> DatosDeDespacho(const ClsArticulo &art, const QString &despacho,
                                             const QString &partida, QString aduana,
                                             QString origen);

// The movement, slip or transfer as the one print run sees it: every copy row of its kind (none
// is mailed), at least one copy of each; a movement's items print in whole blocks, a slip's in
// a fixed area closed with the company's line.
class Corrida final : public CorridaComprobante::Documento
{
public:
    // The movement, items and questions are kept by reference and must outlive the run. The
    // movement is also written to: its comment and its cancelled mark come back through it.
    Corrida(GrabacionMovimiento::Movimiento &m, const ItemsMovimiento &items, Motivo motivo,
            const Preguntas &preguntas)
        : m_m(m), m_items(items), m_motivo(motivo), m_preguntas(preguntas)
    {
    }
    // A slip's or transfer's print, on the movement its heading makes.
    Corrida(GrabacionMovimiento::Movimiento &m, const ItemsMovimiento &items,
            const ValesProduccion::Vale &vale, const Preguntas &preguntas, const QString &titulo)
        : m_m(m), m_items(items), m_motivo(Motivo::Nuevo), m_preguntas(preguntas), m_vale(&vale),
          m_titulo(titulo)
    {
    }
    QString Corro();

    CorridaComprobante::CopiasDocumento Copias() const override
    {
        // The type comes from tipoCopias(), the same one Corro checks for existing copies, so a
        // supplier's voucher modified or reprinted takes the copy rows of "IR" instead of its own
        // type's.
        return {tipoCopias(), m_m.codigo.formato, QStringLiteral("A"),
                {},           m_m.codigo.nombre,  false};
    }
    QString Titulo() const override { return m_titulo; }
    void PreparoSalida(const CorridaComprobante::FilaCopia &c, RegistroListado &r) override;
    int CopiasDeFila(const CorridaComprobante::FilaCopia &c) const override
    {
        return qMax(1, c.copia.copias);
    }
    CorridaComprobante::Paginacion Hojas() const override
    {
        return m_vale ? CorridaComprobante::Paginacion::AreaFija
                      : CorridaComprobante::Paginacion::Bloques;
    }
    void EmpiezoCopia(const CorridaComprobante::FilaCopia &c) override;
    void CamposCabecera(const CorridaComprobante::Hoja &hoja, QStringList &a,
                        QList<double> &n) override;
    // Counts the rows impresos() kept for the copy in progress, so it is 0 until EmpiezoCopia has
    // run.
    int CantidadItems() const override { return int(m_impresos.size()); }
    void CamposItem(int item, QStringList &a, QList<double> &n) override;
    void AcumuloItem(int item, const QList<double> &n) override;
    void CamposTransporte(QStringList &a, QList<double> &n) override;
    void CamposPie(QStringList &a, QList<double> &n) override;
    // The count is printed behind the control number in the header's text 28.
    void Reimpresion() override { ++m_reimpresiones; }

private:
    bool produccion() const { return m_m.codigo.tipo == QLatin1String("VP"); }
    // The supplier voucher's layout: a supplier's voucher modified or reprinted.
    bool proveedor() const
    {
        // False for a slip, whose constructor sets Motivo::Nuevo. CamposTransporte and tipoCopias
        // rely on that, as they test this without looking at m_vale first.
        const QString &t = m_m.codigo.tipo;
        return m_motivo != Motivo::Nuevo &&
               (t == QLatin1String("FP") || t == QLatin1String("DP") || t == QLatin1String("CP"));
    }
    QString tipoCopias() const { return proveedor() ? QStringLiteral("IR") : m_m.codigo.tipo; }
    void cabezaProveedor(const CorridaComprobante::FilaCopia &c, Campos &k) const;
    bool remito() const { return m_m.codigo.tipo == QLatin1String("RE"); }
    bool paraguay() const
    {
        return RutinasGenerales::PaisNormalizado(DatosGenerales.PAIS) == QLatin1String("P");
    }
    bool datosRemito();
    void leoNombres();
    std::vector<ItemImpreso> impresos() const;
    void comentario();
    // What the header and foot of a production slip print alike: its date, the copy's name, the
    // number, the comment's lines and the copy's legend (texts 8 to 15).
    void textosProduccion(const CorridaComprobante::FilaCopia &c, QStringList &a) const;
    // What the header and foot of the other movements print alike: the date, the copy's name,
    // the number, the entry and exit codes (texts 1 to 5) and the copy's legend (text 7).
    void textosMovimiento(const CorridaComprobante::FilaCopia &c, QStringList &a) const;
    void cabeza(const CorridaComprobante::FilaCopia &c, Campos &k) const;
    void item(const CorridaComprobante::FilaCopia &c, const ItemImpreso &it, Campos &k) const;
    void pie(const CorridaComprobante::FilaCopia &c, Campos &k) const;
    std::optional<DatosDespacho> despacho(const ItemImpreso &it) const;
    void cabezaVale(const CorridaComprobante::FilaCopia &c, Campos &k, bool cabecera) const;
    void itemVale(const ItemImpreso &it, Campos &k) const;

    GrabacionMovimiento::Movimiento &m_m;
    const ItemsMovimiento &m_items;
    Motivo m_motivo;
    const Preguntas &m_preguntas;
    // Null for a movement; when set, the callbacks take the slip's layout and rows in place of
    // m_items.
    const ValesProduccion::Vale *m_vale = nullptr;
    QString m_titulo = QStringLiteral("Movimientos de Artículos");
    // The side printed: "E" keeps the rows with an entry deposit, "S" those with an exit deposit,
    // and other values keep both.
    QString m_lado;
    QString m_numero;
    QString m_transporte, m_domicilioTransporte, m_localidadTransporte;
    QString m_entrada, m_salida; // names of the first entry and exit deposits
    // The time the run began, as HH:mm:ss, shared by the headers of every copy.
    QString m_inicio;
    QString m_control;
    ClsProveedo m_proveedor;
    // The four places exist from the start because the supplier layout reads them with at(), which
    // requires a valid index.
    QStringList m_auxiliaresProveedor = QStringList(4);
    QString m_condicion;
    QString m_provinciaParte;
    QString m_nombreCuenta, m_nombreCentro;
    QString m_motivoTraslado;              // a Paraguayan delivery note's, by its name
    QString m_autorizacion, m_vencimiento; // a delivery note's printing authorisation
    int m_reimpresiones = 0;
    CorridaComprobante::Hoja m_hoja;
    // The copy row in progress, borrowed from the print run. It is null until EmpiezoCopia, and
    // the header, item and foot callbacks dereference it.
    const CorridaComprobante::FilaCopia *m_c = nullptr;
    std::vector<ItemImpreso> m_impresos;
    // The running totals of the movement: packages, quantity, amount and foreign amount; a
    // slip's quantity, to use and used.
    double m_bultos = 0, m_cantidad = 0, m_importe = 0, m_importeME = 0;
    double m_aUtilizar = 0, m_utilizado = 0;
};

// False when a Paraguayan note's transfer reason is left unpicked: the note is not printed.
bool Corrida::datosRemito()
{
    // A party number beginning with "99" has its data asked for. This comes before the country
    // test, so it applies to delivery notes of any country.
    if (m_preguntas.PidoParte && m_m.parte.startsWith(QLatin1String("99")))
        m_preguntas.PidoParte(m_m);
    // Outside Paraguay, or when no question was supplied, the note goes on with an empty transfer
    // reason.
    if (!paraguay() || !m_preguntas.EligoMotivoTraslado)
        return true;
    const QString motivo = m_preguntas.EligoMotivoTraslado().trimmed();
    if (motivo.isEmpty())
        return false;
    // The reason picked completes the table key, and the first 30 characters of the row found are
    // its printed name.
    m_motivoTraslado =
        RutinasPemrin::LeoFuncionTablas(QStringLiteral("SI241") + motivo).left(30).trimmed();
    return true;
}

// The names the header and foot print beside their codes, and a delivery note's authorisation,
// read once for every copy: an authorisation missing or expired is told once.
void Corrida::leoNombres()
{
    QString nombre, funcion;
    if (!m_m.provincia.isEmpty())
        RutinasSarvel::LeoProvincia(m_m.provincia, nombre, funcion);
    m_provinciaParte = nombre.trimmed();
    if (!m_m.cuenta.isEmpty()) {
        // The lookup works on a copy, so the movement's own account code stays as it was. The cost
        // centre below is handled likewise.
        QString cuenta = m_m.cuenta;
        m_nombreCuenta = RutinasSarvel::LeoCuentaContable(cuenta).Nombre.trimmed();
    }
    if (!m_m.centroCostos.isEmpty()) {
        QString centro = m_m.centroCostos;
        RutinasSarvel::LeoCentroCostos(centro, m_nombreCentro, false);
        m_nombreCentro = m_nombreCentro.trimmed();
    }
    // What follows concerns delivery notes; for other movements the authorisation and its expiry
    // stay empty.
    if (!remito())
        return;
    RutinasDorsel::BuscoCAIComprobante(QStringLiteral("RE"), m_m.NumeroInterno(), m_m.letra,
                                       m_autorizacion, m_vencimiento, m_m.emision, false,
                                       DatosGenerales.PAIS);
    // It is handed the same two strings as the search above, so it has to run second for its own
    // result to be the one printed.
    if (paraguay())
        RutinasDorsel::BuscoTimbrado(QStringLiteral("RE"), m_m.NumeroInterno(), m_m.letra,
                                     m_autorizacion, m_vencimiento, m_m.sucursal,
                                     DatosGenerales.PAIS);
}

// Chooses the rows to print and reads their articles. An article that cannot be read is treated
// differently by source: a slip still prints the row from its own texts, with a null article,
// while a movement leaves the row out. So item() may dereference the article, and itemVale() must
// test it.
std::vector<ItemImpreso> Corrida::impresos() const
{
    std::vector<ItemImpreso> lista;
    if (m_vale) {
        for (std::size_t f = 0; f < m_vale->filas.size(); ++f) {
            const ValesProduccion::FilaVale &fila = m_vale->filas[f];
            if (fila.articulo.trimmed().isEmpty() || fila.cantidad == 0)
                continue;
            auto a = std::make_unique<ClsArticulo>();
            a->setConexionActiva(Gestion());
            // A failed read drops the object, since itemVale() takes a null article as the sign to
            // stop after the row's own data.
            if (!a->Leer(fila.articulo.trimmed()))
                a.reset();
            lista.push_back({int(f), std::move(a)});
        }
        return lista;
    }
    // UltimaFila() is the index of the last row, not a count, hence the inclusive limit.
    for (int f = 0; f <= m_items.UltimaFila(); ++f) {
        const QString articulo = m_items.Tabla()(f, ItemsMovimiento::Articulo).trimmed();
        if (articulo.isEmpty() || m_items.Marca(f).startsWith(QLatin1Char('E')))
            continue;
        // On a one-sided print a row needs a deposit on that side: with "E", a row that has an
        // exit deposit alone is skipped.
        if ((m_lado == QLatin1String("E") &&
             m_items.Tabla()(f, ItemsMovimiento::Entrada).trimmed().isEmpty()) ||
            (m_lado == QLatin1String("S") &&
             m_items.Tabla()(f, ItemsMovimiento::Salida).trimmed().isEmpty()))
            continue;
        auto a = std::make_unique<ClsArticulo>();
        a->setConexionActiva(Gestion());
        if (!a->Leer(articulo))
            continue;
        // A row without quantity is printed when its article has MODIFDESCR "S". The article must
        // therefore be read before this test.
        if (ApoyoRutinas::Numero(m_items.Tabla(), f, ItemsMovimiento::Cantidad) == 0 &&
            a->MODIFDESCR() != QLatin1String("S"))
            continue;
        lista.push_back({f, std::move(a)});
    }
    return lista;
}

void Corrida::comentario()
{
    // The movement's comment is passed in and replaced by the answer, from where ImprimoVale hands
    // it back to the slip. The layouts print the lines of the global TextoComentario, not this
    // string.
    m_m.comentario = RutinasDorsel::PidoComentario(m_m.comentario, m_preguntas.PidoComentario);
}

void Corrida::textosProduccion(const CorridaComprobante::FilaCopia &c, QStringList &a) const
{
    a[8] = m_m.emision.toString(QStringLiteral("dd/MM/yy"));
    a[9] = c.nombre;
    a[10] = m_numero;
    // The four comment lines take texts 11 to 14. Header and foot share this method, so neither
    // can use texts 8 to 15 for something else.
    for (int i = 0; i < 4; ++i)
        a[11 + i] = TextoComentario[std::size_t(i)];
    a[15] = c.copia.leyenda;
}

void Corrida::textosMovimiento(const CorridaComprobante::FilaCopia &c, QStringList &a) const
{
    a[1] = m_m.emision.toString(QStringLiteral("dd/MM/yy"));
    a[2] = c.nombre;
    a[3] = m_numero;
    a[4] = m_entrada;
    a[5] = m_salida;
    a[7] = c.copia.leyenda;
}

void Corrida::cabeza(const CorridaComprobante::FilaCopia &c, Campos &k) const
{
    QStringList &a = k.textos;
    a[0] = DatosGenerales.NombreEmpresa.trimmed();
    // The supplier layout numbers its texts differently and fills them all itself; of this method
    // it shares text 0, the company's name.
    if (proveedor()) {
        cabezaProveedor(c, k);
        return;
    }
    if (produccion()) {
        a[3] = m_m.ordenProduccion;
        textosProduccion(c, a);
        return;
    }
    textosMovimiento(c, a);
    a[6] = m_m.concepto;
    a[8] = m_m.razonSocial;
    a[9] = m_m.direccion;
    a[10] = m_m.codPostal;
    a[11] = m_m.localidad;
    a[12] = m_provinciaParte;
    a[13] = m_m.cuit;
    a[14] = m_transporte;
    a[15] = m_domicilioTransporte;
    a[16] = m_localidadTransporte;
    // The sheet count is printed on delivery notes, from the sheet that CamposCabecera stored just
    // before calling this.
    if (remito())
        a[17] = CorridaComprobante::TextoHoja(m_hoja.numero, m_hoja.de);
    a[18] = m_m.cuenta;
    a[19] = m_nombreCuenta;
    a[20] = m_m.centroCostos;
    a[21] = m_nombreCentro;
    for (int i = 0; i < 4; ++i)
        a[22 + i] = TextoComentario[std::size_t(i)];
    // With NMOD "YELB" this field carries the movement's code; otherwise it carries the production
    // order.
    a[26] =
        DatosGenerales.NMOD == QLatin1String("YELB") ? m_m.codigoMovimiento : m_m.ordenProduccion;
    a[27] = m_inicio;
    // Control 1234 with no reprint gives "1234/0". A stored movement registers no control row, so
    // its text starts at the slash.
    a[28] = m_control + QLatin1Char('/') + QString::number(m_reimpresiones);
    a[29] = m_m.referencia;
    a[30] = m_m.parte;
    if (remito() && paraguay())
        a[31] = m_motivoTraslado;
}

void Corrida::cabezaProveedor(const CorridaComprobante::FilaCopia &c, Campos &k) const
{
    QStringList &a = k.textos;
    // The party's data come from the supplier's record that Corro read, not from the movement's
    // header as in the other layouts.
    const ClsProveedo &p = m_proveedor;
    QString nombre, funcion;
    a[1] = m_m.parte;
    a[2] = p.RAZONSOC().trimmed();
    a[3] = p.DIRECCION().trimmed();
    a[4] = p.CODPOSTAL().trimmed();
    a[5] = p.LOCALIDAD().trimmed();
    RutinasSarvel::LeoProvincia(p.PROVINCIA(), nombre, funcion);
    a[6] = nombre.trimmed();
    a[7] = p.Cuit().trimmed();
    a[8] = p.IGRBRT().trimmed();
    // One table row serves two fields: its first 15 characters are text 9, and the character at
    // position 17, counted from 0, is text 28.
    const QString impuesto =
        RutinasPemrin::LeoFuncionTablas(QStringLiteral("SI021") + p.IMPUESTO().trimmed());
    a[9] = impuesto.left(15).trimmed();
    for (int i = 0; i < 4; ++i)
        a[10 + i] = m_auxiliaresProveedor.at(i);
    a[28] = impuesto.mid(17, 1);
    a[14] = c.nombre;
    a[15] = m_numero;
    a[16] = m_condicion;
    a[17] = m_m.emision.toString(QStringLiteral("dd/MM/yy"));
    // An invalid date turns into an empty string in Qt, so a voucher without a due date prints a
    // blank here.
    a[18] = m_m.vencimiento.toString(QStringLiteral("dd/MM/yy"));
    a[21] = m_m.pedido;
    a[23] = m_m.comprobanteProveedor.isEmpty() ? QString()
                                               : RutinasDorsel::FormateoNumeroComprobante(
                                                     m_m.comprobanteProveedor, DatosGenerales.PAIS);
    a[24] = m_m.referencia;
    a[29] = m_m.concepto;
    for (int i = 0; i < 4; ++i)
        a[30 + i] = TextoComentario[std::size_t(i)];
    a[34] = m_transporte;
    a[35] = m_domicilioTransporte;
    a[36] = m_localidadTransporte;
    a[37] = c.copia.leyenda;
    a[38] = m_m.aplicado.isEmpty()
                ? QString()
                : RutinasDorsel::FormateoNumeroComprobante(m_m.aplicado, DatosGenerales.PAIS);
    a[45] = p.TELEFONOS().trimmed();
}

std::optional<DatosDespacho> Corrida::despacho(const ItemImpreso &it) const
{
    using E = ItemsMovimiento;
    const ArregloLineas &x = m_items.Extras();
    const int f = it.fila;
    // The customs office and origin are trimmed here because DatosDeDespacho falls back to the
    // dispatch row when they are empty, and blanks would hide that.
    return DatosDeDespacho(*it.articulo, x(f, E::Despacho), x(f, E::Partida),
                           x(f, E::Aduana).trimmed(), x(f, E::Origen).trimmed());
}

std::optional<DatosDespacho> DatosDeDespacho(const ClsArticulo &art, const QString &despacho,
                                             const QString &partida, QString aduana, QString origen)
{
    // Either flag is enough: an article with lots but no dispatches still gets its data. Callers
    // then decide which of the two to print.
    if (art.DESPACHO() != QLatin1String("S") && art.PARTIDA() != QLatin1String("S"))
        return std::nullopt;
    DatosDespacho d;
    d.despacho = despacho.trimmed();
    d.partida = partida.trimmed();
    ClsDespacho fila;
    fila.setConexionActiva(Gestion());
    // The row is searched with dispatch and lot as they were given; the trimmed texts above are
    // for printing.
    d.hallado = fila.Leer(art.NUMERO(), despacho, partida);
    if (d.hallado) {
        // The item's own customs office and origin win; the dispatch row fills in the one that is
        // missing.
        if (aduana.isEmpty())
            aduana = fila.Propiedad(QStringLiteral("ADUANA")).toString().trimmed();
        if (origen.isEmpty())
            origen = fila.Propiedad(QStringLiteral("ORIGEN")).toString().trimmed();
        d.embarque = fila.Propiedad(QStringLiteral("EMBARQUE")).toString().trimmed();
        d.anio = fila.Propiedad(QStringLiteral("ANIODESP")).toString().trimmed();
        const QDate vence = fila.Propiedad(QStringLiteral("FECHAVTO")).toDate();
        if (vence.isValid())
            d.vence = vence.toString(QStringLiteral("dd/MM/yyyy"));
    }
    // The names are looked up after the fallback above, so they describe the codes finally chosen,
    // whether or not a dispatch row was found.
    RutinasSarvel::DescripcionAduana(aduana, d.aduana);
    QString nombre, funcion;
    RutinasSarvel::LeoOrigen(origen, nombre, false, funcion);
    d.origen = nombre.trimmed();
    return d;
}

void Corrida::item(const CorridaComprobante::FilaCopia &c, const ItemImpreso &it, Campos &k) const
{
    using E = ItemsMovimiento;
    const ArregloLineas &t = m_items.Tabla();
    const ArregloLineas &x = m_items.Extras();
    const int f = it.fila;
    const ClsArticulo &art = *it.articulo;
    QStringList &a = k.textos;
    QList<double> &n = k.numeros;
    QString nombre, funcion;
    a[1] = art.NUMERO().trimmed();
    a[2] = t(f, E::Descripcion).trimmed();
    RutinasSarvel::LeoMarca(art.MARCA(), nombre, false, funcion);
    const QString marca = nombre.trimmed();
    // An origin typed on the item takes the place of the article's.
    const QString origenCodigo =
        x(f, E::Origen).trimmed().isEmpty() ? art.ORIGEN() : x(f, E::Origen).trimmed();
    RutinasSarvel::LeoOrigen(origenCodigo, nombre, false, funcion);
    const QString origen = nombre.trimmed();
    const QString entrada = t(f, E::Entrada).trimmed();
    const QString salida = t(f, E::Salida).trimmed();
    const double cantidad = ApoyoRutinas::Numero(t, f, E::Cantidad);
    QStringList series;
    for (int s = 0; s < MovimientosStock::kSeries; ++s)
        series << m_items.SeriesFilas()(f, s);
    // The layouts below read ten of these fields, at positions 0 to 9, whatever number of serials
    // the item has.
    const QStringList camposSeries = RutinasDorsel::CamposDeSeries(series, 63);
    QStringList auxiliares(4);
    RutinasDorsel::CargoCamposAuxiliares(QStringLiteral("A"), art, auxiliares);
    // A copy that prints no prices or amounts prints them as zero.
    const double valor = c.Valorizada() ? 1 : 0;
    // Zeroing the price here also zeroes the amounts worked out from it and, through AcumuloItem,
    // the copy's totals. The quantities are not affected.
    const double precio = ApoyoRutinas::Numero(t, f, E::Precio) * valor;
    const double precioME = ApoyoRutinas::Numero(x, f, E::PrecioME) * valor;
    if (proveedor()) {
        double unidades = 0;
        RutinasSarvel::LeoPresentacion(x(f, E::Presentacion).trimmed(), nombre, unidades, false,
                                       funcion);
        a[3] = nombre.trimmed();
        n[3] = unidades;
        a[4] = marca;
        a[5] = origen;
        for (int i = 0; i < 4; ++i)
            a[6 + i] = auxiliares.at(i);
        a[30] = art.CODBARRAS().trimmed();
        a[31] = art.FABRICANTE().trimmed();
        // The exit deposit comes first here and the entry one stands in when it is blank; the
        // production layout below prefers them the other way round.
        a[32] = salida.isEmpty() ? entrada : salida;
        a[33] = art.EQUIVALENC().trimmed();
        RutinasDorsel::CargoDescripcionCliProv(a, art.MODIFDESCR(), QStringLiteral("P"), m_m.parte);
        for (int i = 0; i < 10; ++i)
            a[19 + i] = camposSeries.at(i);
        // Fields 1, 2, 10 and 15 are the ones AcumuloItem adds up for this layout: packages,
        // quantity, amount and foreign amount. A price of 10 and a quantity of 3 put 30 in field
        // 10, or 0 on a copy without prices.
        n[1] = ApoyoRutinas::Numero(x, f, E::Bultos);
        n[2] = cantidad;
        n[7] = precio;
        n[10] = precio * cantidad;
        n[4] = TasaImpuestoArticulo(art, m_proveedor.PROVINCIA());
        n[12] = precioME;
        n[15] = precioME * cantidad;
        // This sum is worked out and printed with NMOD "DAST" alone.
        if (DatosGenerales.NMOD == QLatin1String("DAST"))
            n[16] = Modificaciones::SumoUnidadesArticulo(art.NUMERO());
        return;
    }
    if (produccion()) {
        a[3] = marca;
        a[4] = origen;
        for (int i = 0; i < 4; ++i)
            a[5 + i] = auxiliares.at(i);
        a[9] = t(f, E::Item).trimmed();
        a[12] = art.CODBARRAS().trimmed();
        double unidades = 0;
        RutinasSarvel::LeoPresentacion(art.PRESVENTA().trimmed(), nombre, unidades, false, funcion);
        a[23] = nombre.trimmed();
        a[24] = entrada.isEmpty() ? salida : entrada;
        if (const std::optional<DatosDespacho> d = despacho(it)) {
            a[13] = d->despacho;
            a[14] = d->aduana;
            a[15] = d->origen;
            // The lot moves with the search: text 11 when the dispatch row was found, text 10 when
            // it was not.
            a[d->hallado ? 11 : 10] = d->partida;
            a[36] = d->vence;
        }
        // The serials take texts 13 to 22 and come after the dispatch data, so for an article with
        // both they replace the dispatch, customs office and origin in texts 13 to 15.
        if (art.NROSERIE() == QLatin1String("S"))
            for (int i = 0; i < 10; ++i)
                a[13 + i] = camposSeries.at(i);
        n[1] = cantidad;
        return;
    }
    a[3] = marca;
    a[4] = origen;
    a[5] = NombreDeposito(entrada);
    a[6] = NombreDeposito(salida);
    // Text 7 gives one deposit whatever the direction: the exit's name when the row has an exit,
    // else the entry's.
    a[7] = salida.isEmpty() ? a[5] : a[6];
    for (int i = 0; i < 4; ++i)
        a[8 + i] = auxiliares.at(i);
    a[12] = t(f, E::Item).trimmed();
    a[30] = art.CODBARRAS().trimmed();
    double unidades = 0;
    RutinasSarvel::LeoPresentacion(x(f, E::Presentacion).trimmed(), nombre, unidades, false,
                                   funcion);
    a[31] = nombre.trimmed();
    n[5] = unidades;
    a[32] = art.EQUIVALENC().trimmed();
    if (const std::optional<DatosDespacho> d = despacho(it)) {
        // Text 10 already holds the third auxiliary field; the dispatch replaces it for articles
        // that carry dispatches, and the others keep the auxiliary.
        if (art.DESPACHO() == QLatin1String("S"))
            a[10] = d->despacho;
        if (art.PARTIDA() == QLatin1String("S"))
            a[29] = d->partida;
        a[25] = d->aduana;
        a[26] = d->origen;
        a[34] = d->embarque;
        a[44] = d->anio;
        a[36] = d->vence;
    }
    // These ten fields are texts 19 to 28, so the serials replace the customs office and origin
    // put in 25 and 26 above. Moving this block before the dispatch one would change what is
    // printed.
    if (art.NROSERIE() == QLatin1String("S"))
        for (int i = 0; i < 10; ++i)
            a[19 + i] = camposSeries.at(i);
    // Articles without a size code skip this. The others hand over 15 quantities by position, zero
    // included, for the size code to place.
    if (!art.CODTALLE().trimmed().isEmpty()) {
        std::array<double, 15> talles{};
        for (int s = 0; s < 15; ++s)
            talles[std::size_t(s)] = ApoyoRutinas::Numero(m_items.TallesFilas(), f, s);
        RutinasDorsel::CargoTallesImpresion(art.CODTALLE().trimmed(), a, talles);
    }
    // AcumuloItem reads fields 1, 3, 4 and 7 back as quantity, amount, packages and foreign
    // amount, so changing a field here changes the totals.
    n[1] = cantidad;
    n[2] = precio;
    n[3] = cantidad * precio;
    n[4] = ApoyoRutinas::Numero(x, f, E::Bultos);
    n[6] = precioME;
    n[7] = cantidad * precioME;
}

void Corrida::pie(const CorridaComprobante::FilaCopia &c, Campos &k) const
{
    QStringList &a = k.textos;
    QList<double> &n = k.numeros;
    a[0] = DatosGenerales.NombreEmpresa.trimmed();
    if (proveedor()) {
        a[1] = m_condicion;
        a[2] = m_m.emision.toString(QStringLiteral("dd/MM/yy"));
        a[8] = m_transporte;
        for (int i = 0; i < 4; ++i)
            a[9 + i] = m_auxiliaresProveedor.at(i);
        a[16] = m_m.concepto;
        for (int i = 0; i < 4; ++i)
            a[17 + i] = TextoComentario[std::size_t(i)];
        a[21] = c.nombre;
        a[22] = m_numero;
        a[23] = m_domicilioTransporte;
        a[24] = m_localidadTransporte;
        a[25] = c.copia.leyenda;
        // The totals are those AcumuloItem gathered for this copy up to now. Two fields of the
        // form show the same amount, and the next line does so for the foreign one.
        n[1] = n[10] = m_importe;
        n[13] = n[22] = m_importeME;
        n[40] = m_bultos;
        n[50] = m_cantidad;
        // The exchange rate is hidden as zero on a copy that prints no amounts, like the prices in
        // item().
        n[42] = c.Valorizada() ? m_m.cotizacion : 0;
        return;
    }
    if (produccion()) {
        a[3] = m_m.ordenProduccion;
        textosProduccion(c, a);
        n[1] = m_cantidad;
        return;
    }
    textosMovimiento(c, a);
    a[8] = m_transporte;
    a[9] = m_domicilioTransporte;
    a[10] = m_localidadTransporte;
    for (int i = 0; i < 4; ++i)
        a[11 + i] = TextoComentario[std::size_t(i)];
    a[18] = m_m.cuenta;
    a[19] = m_nombreCuenta;
    a[20] = m_m.centroCostos;
    a[21] = m_nombreCentro;
    if (remito()) {
        // Both were read once by leoNombres, so the copies of a note show the same authorisation.
        a[38] = m_autorizacion;
        a[39] = m_vencimiento;
    }
    n[1] = m_cantidad;
    n[2] = m_importe;
    n[3] = c.Valorizada() ? m_m.cotizacion : 0;
    n[4] = m_bultos;
    n[5] = m_importeME;
}

// Serves the header and the foot of a slip, which have the same texts up to 15. `cabecera` adds
// the remarks and the order's quantities.
void Corrida::cabezaVale(const CorridaComprobante::FilaCopia &c, Campos &k, bool cabecera) const
{
    const ValesProduccion::Vale &v = *m_vale;
    const ClsOrdprod &o = v.orden;
    QStringList &a = k.textos;
    const QString fecha = QStringLiteral("dd/MM/yyyy");
    a[0] = DatosGenerales.NombreEmpresa.trimmed();
    a[1] = o.Articulo().trimmed();
    a[2] = ValesProduccion::DescripcionProducto(o.Articulo());
    a[3] = o.NUMERO();
    // The order's deposit stands on the side the materials go to: it receives a transfer's and
    // a return's, and an issue leaves from it.
    const QString deposito = NombreDeposito(o.Deposito());
    if (v.transferencia) {
        a[4] = deposito;
        a[5] = NombreDeposito(v.depositoSalida);
    } else {
        // Direction "E" puts the order's deposit in text 4, the entry side, and another direction
        // in text 5, the exit side. The opposite text stays empty, as a slip that is no transfer
        // names one deposit.
        a[v.codigo.sentido == QLatin1String("E") ? 4 : 5] = deposito;
    }
    a[6] = o.FECEMISION().isValid() ? o.FECEMISION().toString(fecha) : QString();
    a[7] = o.FECTERMIN().isValid() ? o.FECTERMIN().toString(fecha) : QString();
    textosProduccion(c, a);
    // The foot stops here because its number fields mean something else: there 1 to 3 are the
    // slip's totals, which CamposPie fills in.
    if (!cabecera)
        return;
    a[16] = o.OBSERVACIONES().trimmed();
    k.numeros[1] = o.APRODUCIR();
    k.numeros[2] = o.UTILIZADO();
    // What is left to produce: 100 to produce with 30 used prints 70.
    k.numeros[3] = o.APRODUCIR() - o.UTILIZADO();
}

void Corrida::itemVale(const ItemImpreso &it, Campos &k) const
{
    const ValesProduccion::FilaVale &f = m_vale->filas[std::size_t(it.fila)];
    QStringList &a = k.textos;
    QList<double> &n = k.numeros;
    a[1] = f.articulo.trimmed();
    a[2] = f.descripcion.trimmed();
    a[9] = f.item.trimmed();
    a[24] = f.deposito.trimmed();
    const QStringList series = RutinasDorsel::CamposDeSeries(f.series, 64);
    // The serials start at text 13. The presentation is written to text 23 further down, so it is
    // that line which prevails should the two meet.
    for (int i = 0; i < series.size(); ++i)
        a[13 + i] = series.at(i);
    n[1] = f.cantidad;
    n[2] = f.aUtilizar;
    // A transfer changes no used quantity: it prints the order item's as it stands.
    n[3] = f.utilizado + (m_vale->transferencia ? 0 : f.cantidad * m_vale->Factor());
    // Everything above comes from the slip's row, so a row whose article could not be read still
    // prints its code, description and quantities.
    if (!it.articulo)
        return;
    const ClsArticulo &art = *it.articulo;
    QString nombre, funcion;
    RutinasSarvel::LeoMarca(art.MARCA(), nombre, false, funcion);
    a[3] = nombre.trimmed();
    RutinasSarvel::LeoOrigen(art.ORIGEN(), nombre, false, funcion);
    a[4] = nombre.trimmed();
    QStringList auxiliares(4);
    RutinasDorsel::CargoCamposAuxiliares(QStringLiteral("A"), art, auxiliares);
    for (int i = 0; i < 4; ++i)
        a[5 + i] = auxiliares.at(i);
    a[12] = art.CODBARRAS().trimmed();
    double unidades = 0;
    RutinasSarvel::LeoPresentacion(art.PRESVENTA().trimmed(), nombre, unidades, false, funcion);
    a[23] = nombre.trimmed();
    // No customs office or origin is passed, as the slip's row has none to give here, so both come
    // from the dispatch row.
    if (const std::optional<DatosDespacho> d =
            DatosDeDespacho(art, f.despacho, f.partida, {}, {})) {
        // Unlike a movement's item, a slip prints the dispatch and the lot on condition that their
        // row was found.
        if (d->hallado && art.DESPACHO() == QLatin1String("S"))
            a[10] = d->despacho;
        if (d->hallado && art.PARTIDA() == QLatin1String("S"))
            a[11] = d->partida;
        a[25] = d->aduana;
        a[26] = d->origen;
        a[34] = d->embarque;
        a[36] = d->vence;
        a[44] = d->anio;
    }
}

void Corrida::PreparoSalida(const CorridaComprobante::FilaCopia &c, RegistroListado &r)
{
    // Named once the listing is open, which starts every listing's names afresh; a reprint
    // keeps the name its movement's PDF was given when it was new.
    r.DatosMail[0] = c.nombre;
    const GrabacionMovimiento::Movimiento &m = m_m;
    // Without a number there is no document name to build, and the listing's PDF name is left as
    // it is.
    if (!m.numero.isEmpty())
        r.PDFArchivo = RutinasDorsel::NombreDocumentoStock(m.emision, m.codigoMovimiento,
                                                           m.NumeroInterno(), m.letra);
}

void Corrida::EmpiezoCopia(const CorridaComprobante::FilaCopia &c)
{
    // The address is kept, not a copy, so the row must stay alive until the copy's last callback.
    m_c = &c;
    // Each copy goes through the items again: without this a second copy of a movement of 10 units
    // would show a total of 20.
    m_bultos = m_cantidad = m_importe = m_importeME = m_aUtilizar = m_utilizado = 0;
    // The indexes that CamposItem and AcumuloItem receive refer to this list, so it must not
    // change while a copy is printing.
    m_impresos = impresos();
}

void Corrida::CamposCabecera(const CorridaComprobante::Hoja &hoja, QStringList &a, QList<double> &n)
{
    Campos k;
    // Stored before the header is filled, because cabeza() prints the sheet number from it.
    m_hoja = hoja;
    if (m_vale)
        cabezaVale(*m_c, k, true);
    else
        cabeza(*m_c, k);
    a = k.textos;
    n = k.numeros;
}

void Corrida::CamposItem(int item, QStringList &a, QList<double> &n)
{
    // Each call starts from new fields, so an item without serials or dispatch does not show those
    // of the item before.
    Campos k;
    const ItemImpreso &it = m_impresos[std::size_t(item)];
    // The parameter `item` hides the method of the same name, hence the explicit this.
    if (m_vale)
        itemVale(it, k);
    else
        this->item(*m_c, it, k);
    a = k.textos;
    n = k.numeros;
}

// Receives the numbers an item printed and adds them up by the fields of its layout, so the totals
// agree with the lines, zeros of a copy without prices included.
void Corrida::AcumuloItem(int item, const QList<double> &n)
{
    if (m_vale) {
        const ItemImpreso &it = m_impresos[std::size_t(item)];
        // With NMOD "JOFT" a slip totals just the articles whose PRESVENTA is "GR"; a row without
        // an article is then left out of the sums, though it still prints.
        if (DatosGenerales.NMOD != QLatin1String("JOFT") ||
            (it.articulo && it.articulo->PRESVENTA().trimmed() == QLatin1String("GR"))) {
            m_cantidad += n[1];
            m_aUtilizar += n[2];
            m_utilizado += n[3];
        }
    } else if (proveedor()) {
        m_bultos += n[1];
        m_cantidad += n[2];
        m_importe += n[10];
        m_importeME += n[15];
    } else {
        m_bultos += n[4];
        m_cantidad += n[1];
        m_importe += n[3];
        m_importeME += n[7];
    }
}

// "Transporte", and in a movement's block the totals in the quantity and amount fields.
void Corrida::CamposTransporte(QStringList &a, QList<double> &n)
{
    Campos k;
    k.textos[2] = QStringLiteral("Transporte");
    if (proveedor()) {
        // The supplier layout gets the word in text 39 as well as in text 2.
        k.textos[39] = k.textos[2];
        k.numeros[10] = m_importe;
        k.numeros[15] = m_importeME;
    } else if (!m_vale) {
        // The carried totals use the same fields as the items, so each one stands in the column of
        // the figures it sums.
        k.numeros[1] = m_cantidad;
        k.numeros[3] = m_importe;
        k.numeros[4] = m_bultos;
        k.numeros[7] = m_importeME;
    }
    a = k.textos;
    n = k.numeros;
}

void Corrida::CamposPie(QStringList &a, QList<double> &n)
{
    Campos k;
    if (m_vale) {
        // Takes the header's texts without its numbers; the fields below then put the slip's
        // totals in 1 to 3 and the order's quantities in 4 to 6.
        cabezaVale(*m_c, k, false);
        const ClsOrdprod &o = m_vale->orden;
        k.numeros[1] = m_cantidad;
        k.numeros[2] = m_aUtilizar;
        k.numeros[3] = m_utilizado;
        k.numeros[4] = o.APRODUCIR();
        k.numeros[5] = o.UTILIZADO();
        k.numeros[6] = o.APRODUCIR() - o.UTILIZADO();
    } else {
        pie(*m_c, k);
    }
    a = k.textos;
    n = k.numeros;
}

// Runs the whole print and answers the control row it registered. The answer is empty when it
// stops early and also for a stored movement, which registers none. The order matters: the
// questions that can stop the print come before the control row, and the shared names are loaded
// before the first copy starts.
QString Corrida::Corro()
{
    const GrabacionMovimiento::Movimiento &m = m_m;
    const bool nuevo = m_motivo == Motivo::Nuevo;
    // A code without a format prints nothing, and a stored delivery note is not printed again from
    // here.
    if (m.codigo.formato.trimmed().isEmpty() || (remito() && !nuevo))
        return {};
    // A slip asks its comment even when its letter has no copies yet.
    if (!m_vale && !RutinasDorsel::ExistenCopiasComprobante(tipoCopias(), m.codigo.formato))
        return {};
    // Read once, as the supplier's data do not vary between copies. It must come before the print,
    // where the header, the items' tax rate and the foot use it.
    if (proveedor()) {
        m_proveedor.setConexionActiva(Gestion());
        m_proveedor.Leer(m.parte);
        QString marca, funcion;
        RutinasSarvel::LeoCondicion(m.condicionVenta, m_condicion, marca, false, funcion);
        m_condicion = m_condicion.left(30).trimmed();
        RutinasDorsel::CargoCamposAuxiliares(QStringLiteral("P"), m_proveedor,
                                             m_auxiliaresProveedor);
    }
    // Asked for a stored movement alone. "No" is the default, and anything but a yes ends before
    // the comment is asked for.
    if (!nuevo && Dialogos::MsgBox(
                      QStringLiteral("Desea Reimprimir el Comprobante ?."),
                      Dialogos::Icono::Pregunta, QStringLiteral("Movimientos de Artículos"),
                      Dialogos::Botones::SiNo, Dialogos::Respuesta::No) != Dialogos::Respuesta::Si)
        return {};
    comentario();
    // Ends like a cancelled listing, before a control row is registered.
    if (remito() && !datosRemito()) {
        m_m.impresionCancelada = true;
        return {};
    }
    // A stored movement skips this, so m_control stays empty for it.
    if (nuevo)
        m_control = RutinasDorsel::GraboControl(
            m.codigoMovimiento, m.codigo.nombre, QStringLiteral("Movimiento de Stock"), m.emision,
            m.codigo.tipo, m.letra, m.NumeroInterno(), m.numero, {}, 0, 0);
    m_lado = m.codigo.sentido;
    // A transfer has two sides, so the user picks the one to print. Without that question the
    // value is "A", which filters no row in impresos().
    if (m_lado == QLatin1String("T"))
        m_lado = m_preguntas.EligoLado ? m_preguntas.EligoLado() : QStringLiteral("A");
    {
        // Lives until the end of this block, which holds the lookups; it is gone by the time the
        // printing starts.
        const Sistema::RelojDeArena reloj;
        const bool preimpreso =
            remito() && RutinasPemrin::LeoFuncionTablas(QStringLiteral("SI00106")).mid(54, 1) ==
                            QLatin1String("N");
        // The number is left out of a delivery note when the table row has "N" at position 54,
        // counted from 0, and of a movement that has no number yet.
        m_numero =
            preimpreso || m.NumeroInterno().trimmed().isEmpty()
                ? QString()
                : RutinasDorsel::FormateoNumeroComprobante(m.NumeroInterno(), DatosGenerales.PAIS);
        QString postal, funcion;
        RutinasSarvel::LeoTransporte(m.transporte, m_transporte, m_domicilioTransporte,
                                     m_localidadTransporte, postal, false, funcion);
        m_transporte = m_transporte.trimmed();
        // The entry and exit names are each the first one found, perhaps in different rows: an
        // entry in row 0 and an exit in row 1 fill both. A one-sided print stops as soon as its
        // own side has a name.
        for (int f = 0; f <= m_items.UltimaFila(); ++f) {
            if (m_entrada.isEmpty())
                m_entrada = NombreDeposito(m_items.Tabla()(f, ItemsMovimiento::Entrada));
            if (m_salida.isEmpty())
                m_salida = NombreDeposito(m_items.Tabla()(f, ItemsMovimiento::Salida));
            if ((m_lado == QLatin1String("E") && !m_entrada.isEmpty()) ||
                (m_lado == QLatin1String("S") && !m_salida.isEmpty()))
                break;
        }
        m_inicio = QTime::currentTime().toString(QStringLiteral("HH:mm:ss"));
        leoNombres();
    }
    // A slip whose letter has no copy rows gets this far and prints nothing, yet its control row
    // and comment are still handed back.
    if (!CorridaComprobante::Filas(*this, false).empty())
        CorridaComprobante::ImprimoEnPapel(*this);
    return m_control;
}

} // namespace

namespace {

// The slip as the movement print takes it: its code, date, number and order, letter "X".
GrabacionMovimiento::Movimiento movimientoDeVale(const ValesProduccion::Vale &v)
{
    // `comando` keeps its default "N", so the result counts as a new movement; SinCopias depends
    // on that when SinCopiasVale calls it.
    GrabacionMovimiento::Movimiento m;
    m.codigoMovimiento = v.codigo.codigo;
    m.codigo = MovimientosStock::LeoCodigoMovimiento(v.codigo.codigo);
    m.emision = v.emision;
    m.letra = QStringLiteral("X");
    // The slip's number holds branch and number together: "000100000123" is split into "0001" and
    // "00000123", which NumeroInterno() joins again.
    m.sucursalNumero = v.numero.left(4);
    m.numero = v.numero.mid(4);
    m.ordenProduccion = v.orden.NUMERO();
    m.comentario = v.comentario;
    return m;
}

} // namespace

QString SinCopias(const GrabacionMovimiento::Movimiento &m)
{
    if (!m.Nuevo())
        return {};
    // Asks by the code's own type and not by tipoCopias(): new movements alone get here, and for
    // them the two are the same.
    return CorridaComprobante::AvisoSinCopias({m.codigo.tipo,
                                               m.codigo.formato.trimmed(),
                                               QStringLiteral("A"),
                                               {},
                                               m.codigo.nombre,
                                               false},
                                              m.codigoMovimiento);
}

QString ImprimoMovimiento(GrabacionMovimiento::Movimiento &m,
                          const MovimientosStock::ItemsMovimiento &items, Motivo motivo,
                          const Preguntas &preguntas)
{
    return Corrida(m, items, motivo, preguntas).Corro();
}

QString SinCopiasVale(const ValesProduccion::Vale &v)
{
    return SinCopias(movimientoDeVale(v));
}

void ImprimoVale(ValesProduccion::Vale &v, const Preguntas &preguntas, const QString &titulo)
{
    GrabacionMovimiento::Movimiento m = movimientoDeVale(v);
    // The rows to print come from the slip, so the movement's items are empty and the search for
    // deposit names in Corro finds none; cabezaVale gets them from the order.
    const MovimientosStock::ItemsMovimiento sinItems;
    // The run writes the comment into the temporary movement, so both results have to be copied
    // back to the slip afterwards.
    v.control = Corrida(m, sinItems, v, preguntas, titulo).Corro();
    v.comentario = m.comentario;
}

} // namespace ImpresionMovimiento
