/*
 * Reads the documents of one side in a date range and turns them into entry lines. Leo chooses the
 * walk: customer vouchers and then their items, stock items alone, or supplier vouchers. The first
 * two fill a Documento with accounts and amounts and pass it to aplicoModelo, which makes a line
 * from each model row that applies; supplier lines are copied from their stored allocations. Lines
 * gather in m_renglones, except those of a detailed supplier run, which go out at once through
 * m_inmediata. The documents that wrote lines are remembered, so that MarcoGenerados can mark them
 * afterwards.
 */
#include "ExportacionAsientos.h"

#include "ApoyoRutinas.h"
#include "Conexiones.h"
#include "Recordset.h"
#include "RutinasBaseDatos.h"
#include "RutinasGeneralesRedondeo.h"
#include "TablasFilas.h"
#include "Transaccion.h"

#include <cmath>

namespace ExportacionAsientos {

using ModelosAsiento::CuentaImputacion;
using ModelosAsiento::CuentasPorMoneda;
using ModelosAsiento::Documento;
using ModelosAsiento::Importes;
using ModelosAsiento::kME;
using RutinasGenerales::RedondeoDosDecimales;

namespace {

constexpr int kLargoCuenta = 12;
// A customer or stock key fills 59 positions (22 of identity, 1 of side, three fields of 12) and a
// supplier key 37, having no identity; blanks make up the rest.
constexpr int kLargoClave = 68;

// Pads or cuts to exactly 12, because the entry writer takes account, centre and area from the key
// by position: a longer or shorter field would shift those after it.
QString campo(const QString &texto)
{
    return texto.leftJustified(kLargoCuenta, QLatin1Char(' '), true);
}

// The side, account, cost centre and business area of a key, after its identity.
QString clave(const QString &identidad, const QString &lado, const CuentaImputacion &c)
{
    // An empty side becomes one blank, so that the account still starts right after the side's
    // position.
    const QString k = identidad + lado.left(1).leftJustified(1) + campo(c.cuenta) +
                      campo(c.centro) + campo(c.area);
    return k.leftJustified(kLargoClave);
}

// The identity of a document in a detailed key: date YYMMDD, code, letter, branch, a blank and
// the number.
QString identidad(const QDate &fecha, const QString &codigo, const QString &letra,
                  const QString &sucursal, const QString &numero)
{
    // The widths 6 + 2 + 1 + 4 + 1 + 8 add up to 22, the kLargoIdentidad by which the lines are
    // later grouped into entries. The run also cuts code, letter, branch and number back out of
    // these positions, so a change of width here must be made there too.
    return fecha.toString(QStringLiteral("yyMMdd")) +
           codigo.leftJustified(2, QLatin1Char(' '), true) +
           letra.leftJustified(1, QLatin1Char(' '), true) +
           sucursal.leftJustified(4, QLatin1Char(' '), true) + QLatin1Char(' ') +
           numero.leftJustified(8, QLatin1Char(' '), true);
}

// A walk's columns by name, each name matched once: a walk reads the same columns of every row,
// and the recordset matches a name without regard to case whenever it is asked. The names are
// the walks' own literals, told apart by where they are kept.
class PorNombre
{
public:
    // Keeps a reference, so the recordset must outlive this object. Only positions are remembered,
    // never values: each call reads the row the recordset stands on.
    explicit PorNombre(const Recordset &rst) : m_rst(rst) {}
    QVariant campo(const char *nombre) { return m_rst.Fields(indice(nombre)); }
    QString texto(const char *nombre) { return campo(nombre).toString(); }

private:
    int indice(const char *nombre)
    {
        // This compares pointers, not text. The same name kept at two addresses only costs a
        // second search, but a buffer reused for another name would bring back the earlier column.
        for (const auto &[visto, posicion] : m_indices)
            if (visto == nombre)
                return posicion;
        const int posicion = m_rst.Indice(QLatin1String(nombre));
        m_indices.emplace_back(nombre, posicion);
        return posicion;
    }

    const Recordset &m_rst;
    std::vector<std::pair<const char *, int>> m_indices;
};

// Trimmed here so that the callers' isEmpty() tests also catch columns filled with blanks.
CuentaImputacion triple(PorNombre &campos, const char *cuenta, const char *centro, const char *area)
{
    return {campos.texto(cuenta).trimmed(), campos.texto(centro).trimmed(),
            campos.texto(area).trimmed()};
}

// The customer's own accounts in both currencies; a blank account is the customer's code.
CuentasPorMoneda cuentasCliente(PorNombre &campos, const QString &cliente)
{
    CuentasPorMoneda c{triple(campos, "IMPUTACML", "CCOSTOSML", "ANEGOCIOML"),
                       triple(campos, "IMPUTACME", "CCOSTOSME", "ANEGOCIOME")};
    for (CuentaImputacion &m : c)
        if (m.cuenta.isEmpty())
            m.cuenta = cliente;
    return c;
}

// An article's triple (the same in both currencies); a blank account is the article's code.
CuentasPorMoneda cuentasArticulo(PorNombre &campos, const char *cuenta, const char *centro,
                                 const char *area)
{
    // The centre and the area have no such substitute and may stay blank.
    CuentaImputacion a = triple(campos, cuenta, centro, area);
    if (a.cuenta.isEmpty())
        a.cuenta = campos.texto("ARTICULO").trimmed();
    return {a, a};
}

// Each slot is cleared with its foreign twin, kept kME places further on; clearing just one would
// leave an entry with an amount in a single currency.
void limpio(Importes &s, std::initializer_list<int> casillas)
{
    for (int n : casillas)
        s[std::size_t(n)] = s[std::size_t(n + kME)] = 0;
}

// A customer voucher's key as its row gives it (the annexes read it from the voucher's row too).
QString claveCliente(PorNombre &campos)
{
    // The separator keeps the parts distinct: without it customer "12" with number "3" and
    // customer "1" with number "23" would both read "123".
    return campos.texto("CLIENTE") + QChar(0x1f) + campos.texto("NROINTERNO") + QChar(0x1f) +
           campos.texto("CODIGO");
}

// The rows that one table of a voucher's annexes (its rates, retentions or perceptions) holds
// for every voucher of the range, read with one statement instead of one per voucher, and where
// each voucher's rows begin and end among them.
struct AnexoDelRango
{
    Recordset rst;
    // Left unopened; it stands for the rows of a voucher that has none in this table.
    Recordset ninguna;
    // From the first row's bookmark up to, but not including, the second value.
    QHash<QString, std::pair<qint32, qint32>> tramos;

    bool leo(const QString &sentencia, const QVariantList &valores)
    {
        RutinasBaseDatos::AbroRecordset(rst, sentencia, valores, 3, 3, Gestion());
        PorNombre campos(rst);
        for (; rst.Abierto() && !rst.Eof(); rst.MoveNext()) {
            // A new key starts as {0, 0}, and equal ends mean that no row has been seen yet. Rows
            // at 5, 6 and 7 give {5, 6}, {5, 7} and finally {5, 8}. This holds only while the rows
            // of a voucher come together, which the statement's order must ensure.
            auto &tramo = tramos[claveCliente(campos)];
            if (tramo.first == tramo.second)
                tramo.first = rst.Bookmark();
            tramo.second = rst.Bookmark() + 1;
        }
        return rst.Abierto() && !rst.Fallo();
    }

    // Moves the table's one shared cursor to the voucher's first row, so a voucher's rows must be
    // read before those of another voucher are asked of the same table.
    RutinasDorsel::TramoRecordset de(const QString &clave)
    {
        const auto hallado = tramos.constFind(clave);
        if (hallado == tramos.cend())
            return {ninguna};
        rst.setBookmark(hallado->first);
        return {rst, hallado->second};
    }
};

} // namespace

// The settings of a voucher type ("SI121" + code) that the export reads.
struct Lectura::Tipo
{
    QString clase;         // FC, NC, ND, RC, RE ...; supplier kinds mapped to the customers'
    QString efecto;        // stock effect: E, S, T or blank
    QChar lado;            // V customers, P suppliers, S stock
    QString modelo;        // the entry model's code; blank leaves the documents out
    bool conSigno = false; // the sign is not blank
    int signo = 0;         // -1 for "-", 1 for "+", 0 for any other character
    QString cuentaDefecto;
};

// Defined here because the type table owns its Tipo objects through unique_ptr, and destroying
// them needs the complete type, which only this source has.
Lectura::~Lectura() = default;

Lectura::Lectura(const Pedido &pedido, Sigo sigo, LineaInmediata inmediata)
    : m_pedido(pedido), m_sigo(std::move(sigo)), m_inmediata(std::move(inmediata)),
      m_renglones(kMaximoRenglones,
                  QStringLiteral("Se ha superado el limite de %1 Renglones. Seleccione un rango "
                                 "de Fechas Menor o destilde Códigos de Movimientos.")
                      .arg(kMaximoRenglones),
                  pedido.titulo)
{
}

// Each code's settings row is read once and kept. The Tipo lives on the heap, so the reference
// returned stays good while more codes are added.
const Lectura::Tipo &Lectura::tipo(const QString &codigo)
{
    if (const auto leido = m_tipos.find(codigo); leido != m_tipos.end())
        return *leido->second;
    const QString f = RutinasPemrin::LeoFuncionTablas(QStringLiteral("SI121") + codigo);
    // Padded to 100 so that the fixed positions read below exist even when the row is short or
    // missing.
    const QString fila = f.leftJustified(100);
    auto t = std::make_unique<Tipo>();
    t->clase = fila.mid(15, 2);
    static const QString proveedor = QStringLiteral("FP/DP/CP/OP/DA/RF");
    static const QString cliente = QStringLiteral("FC/ND/NC/OP/DA/RC/");
    const qsizetype i = t->clase.trimmed().size() == 2 ? proveedor.indexOf(t->clase) : -1;
    // A supplier class becomes the customer class at the same offset: "CP" is found at 6 and gives
    // "NC". The offset must be a multiple of 3, or a text such as "P/", found at 1, would match
    // across a separator. Classes not in the list stay as they are.
    if (i >= 0 && i % 3 == 0)
        t->clase = cliente.mid(i, 2);
    t->efecto = fila.mid(21, 1).trimmed();
    t->lado = fila.at(49) == QLatin1Char('Q')   ? QLatin1Char('V')
              : fila.at(49) == QLatin1Char('O') ? QLatin1Char('P')
                                                : fila.at(49);
    // A missing row leaves the model and the sign blank.
    t->modelo = f.isEmpty() ? QString() : fila.mid(50, 2);
    const QChar signo = fila.at(59);
    // Having a sign and its value are kept apart: a character other than "+" or "-" still lets a
    // customer or supplier document take part, but with a factor of 0 in the nets.
    t->conSigno = !f.isEmpty() && signo != QLatin1Char(' ');
    t->signo = signo == QLatin1Char('-') ? -1 : signo == QLatin1Char('+') ? 1 : 0;
    t->cuentaDefecto = fila.mid(70, kLargoCuenta).trimmed();
    return *m_tipos.emplace(codigo, std::move(t)).first->second;
}

// Reads a model's rows the first time it is asked for and serves them from memory afterwards,
// since they are gone through again for every document or item.
const QStringList &Lectura::filasModelo(const QString &modelo)
{
    auto leidas = m_modelos.find(modelo);
    if (leidas == m_modelos.end())
        leidas = m_modelos.emplace(modelo, ModelosAsiento::FilasModelo(modelo)).first;
    return leidas->second;
}

// Decides whether a document is exported, giving its type or null. Its code must belong to the
// side being read and have an entry model. Supplier documents need the model too, although their
// lines do not come from it.
const Lectura::Tipo *Lectura::participa(const QString &numero, const QString &codigo, QChar lado)
{
    if (!m_pedido.incluyo8888 && numero.startsWith(QStringLiteral("8888")))
        return nullptr;
    const Tipo &t = tipo(codigo);
    // Stock documents need no sign.
    if (t.lado != lado || (lado != QLatin1Char('S') && !t.conSigno) || t.modelo.trimmed().isEmpty())
        return nullptr;
    // Counted per call, so in leoItems it counts items rather than documents. A summarised
    // supplier run uses it to write its header when a voucher took part but no line has an amount.
    ++m_participantes;
    return &t;
}

// Builds the WHERE clause common to the walks and the annexes, so that both select by the same
// rule. Annulled documents are left out. The values are appended in the order of their question
// marks: first date, last date, then the codes.
QString Lectura::condiciones(const QString &tabla, const QString &fecha, const QString &codigo,
                             QVariantList &valores) const
{
    QString sql = QStringLiteral(" WHERE ") + tabla + QLatin1Char('.') + fecha +
                  QStringLiteral(" >= ? AND ") + tabla + QLatin1Char('.') + fecha +
                  QStringLiteral(" <= ? AND ") + tabla + QStringLiteral(".FECANULACION IS NULL");
    valores << m_pedido.desde << m_pedido.hasta;
    QStringList marcas;
    // At least one code is expected, as "IN ()" is not valid SQL; Leo returns before any statement
    // is built when there is none.
    for (const QString &c : m_pedido.codigos) {
        marcas << QStringLiteral("?");
        valores << c;
    }
    sql += QStringLiteral(" AND ") + tabla + QLatin1Char('.') + codigo + QStringLiteral(" IN (") +
           marcas.join(QLatin1Char(',')) + QLatin1Char(')');
    if (m_pedido.directo && !m_pedido.resumido) {
        // "G" asks for the documents already marked and "N" for the others; any other value adds
        // no condition. NULL has to be tested by name for "N", because in SQL a comparison of NULL
        // with 'S' is not true and unmarked rows would be lost.
        if (m_pedido.condicion == QLatin1Char('G'))
            sql += QStringLiteral(" AND ") + tabla + QStringLiteral(".GENERADO = 'S'");
        else if (m_pedido.condicion == QLatin1Char('N'))
            sql += QStringLiteral(" AND (") + tabla + QStringLiteral(".GENERADO IS NULL OR ") +
                   tabla + QStringLiteral(".GENERADO <> 'S')");
    }
    return sql;
}

// Opens the voucher walk of customers or suppliers. Date, code, letter and number lead the order,
// so a detailed supplier run, which writes as it reads, numbers its entries in that sequence.
void Lectura::abroCuentaCorriente(Recordset &rst, const QString &seleccion, const QString &tabla,
                                  const QString &fecha, const QString &tercero) const
{
    QVariantList valores;
    const QString t = tabla + QLatin1Char('.');
    const QString sql = seleccion + condiciones(tabla, fecha, QStringLiteral("CODIGO"), valores) +
                        QStringLiteral(" ORDER BY ") + t + fecha + QStringLiteral(", ") + t +
                        QStringLiteral("CODIGO, ") + t + QStringLiteral("LETRA, ") + t +
                        QStringLiteral("NROREAL, ") + t + tercero + QStringLiteral(", ") + t +
                        QStringLiteral("NROINTERNO");
    rst.UnSoloRecorrido();
    RutinasBaseDatos::AbroRecordset(rst, sql, valores, 0, 3, Gestion());
}

bool Lectura::Leo()
{
    // No code chosen matches no document.
    if (m_pedido.codigos.isEmpty())
        return true;
    // The chosen codes' types and models read up front: a document is of one of them.
    for (const QString &codigo : std::as_const(m_pedido.codigos))
        if (const Tipo &t = tipo(codigo); !t.modelo.trimmed().isEmpty())
            filasModelo(t.modelo);
    switch (m_pedido.lado) {
    case Lado::Clientes:
        // The items are read only if the vouchers went well. Both halves are needed: the vouchers
        // give the taxes and totals of a sale, the items its net.
        return leoClientes() && leoItems(true);
    case Lado::Stock:
        return leoItems(false);
    case Lado::Proveedores:
        return leoProveedores();
    }
    return false;
}

// Only the last document is compared, which is enough because the items of a document come one
// after another: five items with lines leave one record.
void Lectura::escrito(const QString &tabla, const QVariantList &clave)
{
    const DocumentoEscrito d{tabla, clave};
    if (m_escritos.empty() || !(m_escritos.back() == d))
        m_escritos.push_back(d);
}

// Makes the lines of one document or item from its model. False means that the whole reading must
// end, because the caller said stop or the line table refused a line. `escribio` is set when a
// line is added but never cleared, so it has to come in as false.
bool Lectura::aplicoModelo(const QString &modelo, const Documento &d, const QString &ident,
                           const QString &tercero, const QString &nombre, const QDate &fecha,
                           bool &escribio)
{
    for (const QString &fila : filasModelo(modelo)) {
        if (!m_sigo())
            return false;
        std::optional<ModelosAsiento::LineaModelo> l = ModelosAsiento::LineaDeFila(fila, d);
        if (!l)
            continue;
        // A base of 200.00 with a factor of 0.25 gives 50.00. Rounding comes before the zero test,
        // so a share too small to show in either currency leaves no line.
        const double ml = ApoyoRutinas::RedondeoML(l->ml * l->porcentaje);
        const double me = RedondeoDosDecimales(l->me * l->porcentaje);
        if (ml == 0 && me == 0)
            continue;
        // The position passed is that of the account, just after the side: 23 for an identity of
        // 22. The masks are applied before the key is remembered or stored, so that
        // m_claveMayorVenta names the final key.
        const QString k =
            ModelosAsiento::ConMascaras(clave(ident, l->lado, l->cuenta), int(ident.size()) + 1, d);
        // The size compared is that of this single line, not of what its key has gathered. With
        // ">=" the later of two equal lines is chosen. The key kept is the one AgregoDiferencia
        // adjusts in a summarised customer run.
        if (l->venta && std::abs(ml) >= m_mayorVenta) {
            m_mayorVenta = std::abs(ml);
            m_claveMayorVenta = k;
        }
        if (!m_renglones.Agrego(k, l->selector, ml, me, tercero, nombre, fecha))
            return false;
        escribio = true;
    }
    return true;
}

bool Lectura::leoClientes()
{
    // The vouchers' rates, retentions and perceptions: each table read once for the range, on
    // the same vouchers, each voucher's rows in the order it takes them; read before the
    // vouchers, whose forward read no other statement may interrupt.
    AnexoDelRango tasas, retenciones, percepciones;
    const auto anexo = [this](AnexoDelRango &a, const QString &columnas, const QString &tabla,
                              const QString &orden) {
        QVariantList valores;
        // The join with CLIENTES repeats that of the voucher walk, so that both cover the same
        // vouchers. The first three columns of the order keep each voucher's rows together, as
        // AnexoDelRango needs; the last one sets their order within the voucher.
        const QString sql =
            QStringLiteral(
                "SELECT CTACLICOMP.CLIENTE, CTACLICOMP.NROINTERNO, CTACLICOMP.CODIGO, ") +
            columnas +
            QStringLiteral(" FROM CTACLICOMP INNER JOIN CLIENTES ON "
                           "CTACLICOMP.NROREALCLI = CLIENTES.NUMERO INNER JOIN ") +
            tabla +
            QStringLiteral(" X ON X.CLIENTE = CTACLICOMP.CLIENTE AND X.NROINTERNO = "
                           "CTACLICOMP.NROINTERNO AND X.CODIGO = CTACLICOMP.CODIGO") +
            condiciones(QStringLiteral("CTACLICOMP"), QStringLiteral("FECEMISION"),
                        QStringLiteral("CODIGO"), valores) +
            QStringLiteral(" ORDER BY CTACLICOMP.CLIENTE, CTACLICOMP.NROINTERNO, "
                           "CTACLICOMP.CODIGO, X.") +
            orden;
        return a.leo(sql, valores);
    };
    QStringList columnasTasas = RutinasDorsel::ColumnasTasasComprobante().split(QLatin1Char(','));
    // Qualified with the annex's alias, because the voucher's table is joined in the same
    // statement and a name held by both would be ambiguous.
    for (QString &c : columnasTasas)
        c.prepend(QStringLiteral("X."));
    if (!anexo(tasas, columnasTasas.join(QLatin1Char(',')), QStringLiteral("CTACLITASAS"),
               QStringLiteral("TASA")) ||
        !anexo(retenciones, QStringLiteral("X.TIPO, X.JURISDICCION, X.IMPRETEN"),
               QStringLiteral("CTACLIRETEN"), QStringLiteral("TIPO")) ||
        !anexo(percepciones, QStringLiteral("X.IMPORTEML, X.IMPORTEME"),
               QStringLiteral("CTACLIPERCEP"), QStringLiteral("JURISDICCION")))
        return false;
    Recordset rst;
    abroCuentaCorriente(
        rst,
        QStringLiteral("SELECT CLIENTES.RAZONSOC, CLIENTES.IMPUTACML, CLIENTES.IMPUTACME, "
                       "CLIENTES.CCOSTOSML, CLIENTES.CCOSTOSME, CLIENTES.ANEGOCIOML, "
                       "CLIENTES.ANEGOCIOME, CLIENTES.IMPUTACRML, CLIENTES.IMPUTACRME, "
                       "CLIENTES.CCOSTOSRML, CLIENTES.CCOSTOSRME, CLIENTES.ANEGOCIORML, "
                       "CLIENTES.ANEGOCIORME, CTACLICOMP.* FROM CTACLICOMP INNER JOIN CLIENTES ON "
                       "CTACLICOMP.NROREALCLI = CLIENTES.NUMERO"),
        QStringLiteral("CTACLICOMP"), QStringLiteral("FECEMISION"), QStringLiteral("CLIENTE"));
    const ModelosAsiento::ColumnasImportes columnas(rst);
    PorNombre campos(rst);
    for (; rst.Abierto() && !rst.Eof(); rst.MoveNext()) {
        if (!m_sigo())
            return false;
        const QString nroReal = campos.texto("NROREAL");
        const QString codigo = campos.texto("CODIGO");
        const Tipo *tipoDoc = participa(nroReal, codigo, QLatin1Char('V'));
        if (!tipoDoc)
            continue;
        const Tipo &t = *tipoDoc;
        const QString tercero = campos.texto("NROREALCLI").trimmed();
        const QString nroInterno = campos.texto("NROINTERNO");
        const QDate fecha = campos.campo("FECEMISION").toDate();

        Documento d;
        d.codigo = codigo;
        d.signo = t.signo;
        // A currency that does not start with "L", a blank one included, counts as foreign.
        d.extranjera = !campos.texto("MONEDAORIG").startsWith(QLatin1Char('L'));
        d.cotizacion = campos.campo("COTIZACION").toDouble();
        d.propia = cuentasCliente(campos, tercero);
        // The voucher's own revenue account, centre and area, each else the customer's.
        const CuentaImputacion propio = triple(campos, "IMPUTACION", "CCOSTOS", "ANEGOCIO");
        CuentasPorMoneda ingreso{triple(campos, "IMPUTACRML", "CCOSTOSRML", "ANEGOCIORML"),
                                 triple(campos, "IMPUTACRME", "CCOSTOSRME", "ANEGOCIORME")};
        for (CuentaImputacion &m : ingreso) {
            if (!propio.cuenta.isEmpty())
                m.cuenta = propio.cuenta;
            if (!propio.centro.isEmpty())
                m.centro = propio.centro;
            if (!propio.area.isEmpty())
                m.area = propio.area;
        }
        // Only the local account is tested, but the type's default account then goes into both
        // currencies.
        if (ingreso[0].cuenta.isEmpty())
            ingreso[0].cuenta = ingreso[1].cuenta = t.cuentaDefecto;
        // A voucher has no article of its own, so purchase, sale and cost all point to the revenue
        // accounts.
        d.compra = d.venta = d.costo = ingreso;
        ModelosAsiento::CentrosDelTercero(d);

        Importes &s = d.importes;
        const QString deComprobante = claveCliente(campos);
        // Made anew for every voucher, so that the rates of the previous one cannot carry over.
        ArregloLineas local = RutinasDorsel::TablaTasasVacia();
        ArregloLineas extranjera = RutinasDorsel::TablaTasasVacia();
        RutinasDorsel::LeoTasasComprobante(tasas.de(deComprobante), local, extranjera);
        // The perceptions go in as a call, so their rows are looked up only if and when the
        // amounts need them.
        ModelosAsiento::ImportesComprobante(
            rst, columnas, local, extranjera, retenciones.de(deComprobante),
            [&] { return percepciones.de(deComprobante); }, s);
        // A voucher with a stock effect, receipts aside, has goods items that leoItems will read.
        // Its net must be added up before the slots are cleared. With the signs applied, an
        // invoice of 1000 and a credit note of 200 leave 800; if the items come to 799.98, a
        // summarised run adds the 0.02 to the largest sales line.
        if (!t.efecto.isEmpty() && t.clase != QLatin1String("RC")) {
            m_netoComprobantes[0] =
                ApoyoRutinas::RedondeoML(m_netoComprobantes[0] + (s[1] + s[2]) * t.signo);
            m_netoComprobantes[1] =
                RedondeoDosDecimales(m_netoComprobantes[1] + (s[1 + kME] + s[2 + kME]) * t.signo);
            // Its net, internal taxes, surcharges and discounts come from its goods items.
            limpio(s, {1, 2, 9, 14, 15, 16, 17, 18, 19, 38, 39, 40, 41, 42, 43, 44, 45});
        }
        bool escribio = false;
        // In a summarised run the identity is 22 blanks, so that documents share keys while the
        // side stays at the position the closing expects.
        if (!aplicoModelo(t.modelo, d,
                          m_pedido.resumido ? QString(22, QLatin1Char(' '))
                                            : identidad(fecha, codigo, campos.texto("LETRA"),
                                                        nroReal.left(4), nroReal.mid(4)),
                          tercero, campos.texto("RAZONSOC").left(30), fecha, escribio))
            return false;
        // The values follow the order of the columns that MarcoGenerados names for this table.
        if (escribio)
            escrito(QStringLiteral("CTACLICOMP"), {campos.texto("CLIENTE"), nroInterno, codigo});
    }
    // A failed read ends the loop just as the last row does; this tells the two apart.
    return !rst.Fallo();
}

// Reads the items of customer documents or of stock documents. Both use the same article accounts
// and models, but stock documents have no customer, no currency of origin and no part in the nets.
bool Lectura::leoItems(bool clientes)
{
    QVariantList valores;
    const QString articulo =
        QStringLiteral("ARTICULO.IMPCOMPRA, ARTICULO.IMPVENTA, ARTICULO.IMPCOSTVTA, "
                       "ARTICULO.CCCOMPRA, ARTICULO.CCVENTAS, ARTICULO.COSCOSTVTA, "
                       "ARTICULO.ANCOMPRA, ARTICULO.ANVENTAS, ARTICULO.ANCOSTVTA, ARTICULO.MARCA");
    const QString junta =
        QStringLiteral(" FROM ITCABEZA INNER JOIN ITITEMS ON ITITEMS.FECEMISION = "
                       "ITCABEZA.FECEMISION AND ITITEMS.CODMOV = ITCABEZA.CODMOV AND "
                       "ITITEMS.NROCOMP = ITCABEZA.NROCOMP AND ITITEMS.LETRA = ITCABEZA.LETRA "
                       "INNER JOIN ARTICULO ON ITITEMS.ARTICULO = ARTICULO.NUMERO");
    QString sql;
    // The header's customer gets an alias to tell it from a column of the same name among those
    // that ITITEMS.* brings.
    if (clientes)
        sql = QStringLiteral("SELECT ITCABEZA.CLIENTE AS CLIENTE_CABEZA, ITCABEZA.MONEDAORIG, "
                             "ITCABEZA.COTIZACION, ITCABEZA.CONDVENTA, ITCABEZA.NROREF, "
                             "CLIENTES.RAZONSOC, CLIENTES.IMPUTACML, CLIENTES.IMPUTACME, "
                             "CLIENTES.CCOSTOSML, CLIENTES.CCOSTOSME, CLIENTES.ANEGOCIOML, "
                             "CLIENTES.ANEGOCIOME, ") +
              articulo + QStringLiteral(", ITITEMS.*") + junta +
              QStringLiteral(" INNER JOIN CLIENTES ON ITCABEZA.CLIENTE = CLIENTES.NUMERO");
    else
        sql = QStringLiteral("SELECT ITCABEZA.CUENTA, ITCABEZA.CCOSTOS, ITCABEZA.ANEGOCIO, "
                             "ITCABEZA.COTIZACION, ") +
              articulo + QStringLiteral(", ITITEMS.*") + junta;
    // Header columns first and the item last: the items of one document stay together, which
    // escrito relies on to record it once.
    sql += condiciones(QStringLiteral("ITCABEZA"), QStringLiteral("FECEMISION"),
                       QStringLiteral("CODMOV"), valores) +
           QStringLiteral(" ORDER BY ITCABEZA.FECEMISION, ITCABEZA.CODMOV, ITCABEZA.NROCOMP, "
                          "ITCABEZA.LETRA, ITITEMS.ITEM");
    Recordset rst;
    rst.UnSoloRecorrido();
    RutinasBaseDatos::AbroRecordset(rst, sql, valores, 0, 3, Gestion());
    const ModelosAsiento::ColumnasImportes columnas(rst);
    PorNombre campos(rst);
    const QString instalacion = ModelosAsiento::Instalacion();
    // The voucher walk may have left its own largest sales line; from here only lines made from
    // items compete.
    m_claveMayorVenta.clear();
    m_mayorVenta = 0;
    for (; rst.Abierto() && !rst.Eof(); rst.MoveNext()) {
        if (!m_sigo())
            return false;
        const QString nroComp = campos.texto("NROCOMP");
        const QString codigo = campos.texto("CODMOV");
        const Tipo *tipoDoc =
            participa(nroComp, codigo, clientes ? QLatin1Char('V') : QLatin1Char('S'));
        if (!tipoDoc)
            continue;
        const Tipo &t = *tipoDoc;
        // Of a transfer only the exit items count.
        if (t.efecto == QLatin1String("T") && campos.texto("ES").trimmed() == QLatin1String("E"))
            continue;
        const QDate fecha = campos.campo("FECEMISION").toDate();
        const QString letra = campos.texto("LETRA");

        Documento d;
        d.codigo = codigo;
        d.signo = t.signo;
        // Gives the model the row being read, which voucher documents leave unset. It points to
        // the walk's own recordset, so the Documento is only good until the next row.
        d.item = &rst;
        d.cotizacion = campos.campo("COTIZACION").toDouble();
        QString tercero, nombre;
        if (clientes) {
            tercero = campos.texto("CLIENTE_CABEZA").trimmed();
            nombre = campos.texto("RAZONSOC").left(30);
            d.extranjera = !campos.texto("MONEDAORIG").startsWith(QLatin1Char('L'));
            d.propia = cuentasCliente(campos, tercero);
        } else {
            // A stock document's own account comes from its header, and a blank one is replaced by
            // the article's code.
            CuentaImputacion cuenta = triple(campos, "CUENTA", "CCOSTOS", "ANEGOCIO");
            if (cuenta.cuenta.isEmpty())
                cuenta.cuenta = campos.texto("ARTICULO").trimmed();
            // Stock documents have no foreign party account.
            d.propia = {cuenta, CuentaImputacion{}};
            d.propiaExtranjera = false;
        }
        d.compra = cuentasArticulo(campos, "IMPCOMPRA", "CCCOMPRA", "ANCOMPRA");
        d.venta = cuentasArticulo(campos, "IMPVENTA", "CCVENTAS", "ANVENTAS");
        d.costo = cuentasArticulo(campos, "IMPCOSTVTA", "COSCOSTVTA", "ANCOSTVTA");
        // In this installation the local cost line takes the centre of the document's own account;
        // the foreign one keeps the article's.
        if (instalacion == QLatin1String("VINP"))
            d.costo[0].centro = d.propia[0].centro;
        // Here documents of letter "E" take the sales centre, in both currencies, from the
        // header's reference, cut to the 12 characters of a key field.
        if (clientes && instalacion == QLatin1String("ULMA") && letra == QLatin1String("E"))
            d.venta[0].centro = d.venta[1].centro = campos.texto("NROREF").left(12);
        if (clientes)
            ModelosAsiento::CentrosDelTercero(d);

        ModelosAsiento::ImportesItem(rst, columnas, d);
        // The slots cleared below and those cleared in leoClientes have none in common. A tax or
        // total thus comes from the voucher and a net from the items; a slot moved between the
        // lists must leave one and enter the other, or it is booked twice or not at all.
        Importes &s = d.importes;
        if (clientes) {
            // The counterpart of m_netoComprobantes, with the same signs and rounding, since the
            // run subtracts one from the other.
            m_netoItems[0] = ApoyoRutinas::RedondeoML(m_netoItems[0] + (s[1] + s[2]) * t.signo);
            m_netoItems[1] =
                RedondeoDosDecimales(m_netoItems[1] + (s[1 + kME] + s[2 + kME]) * t.signo);
            // Delivery notes have no customer voucher to give their taxes and total.
            if (t.clase != QLatin1String("RE") && t.clase != QLatin1String("RP") &&
                t.clase != QLatin1String("DR"))
                limpio(s, {3, 4, 5, 6, 7, 8, 10, 12, 13});
        }
        bool escribio = false;
        // For a 12-character number such as "000100001234" this gives branch "0001" and number
        // "00001234", as leoClientes does. With date, code and letter also equal, the lines of a
        // voucher and of its items fall into one entry.
        if (!aplicoModelo(t.modelo, d,
                          m_pedido.resumido
                              ? QString(22, QLatin1Char(' '))
                              : identidad(fecha, codigo, letra, nroComp.left(4), nroComp.right(8)),
                          tercero, nombre, fecha, escribio))
            return false;
        if (escribio)
            escrito(QStringLiteral("ITCABEZA"), {fecha, codigo, nroComp, letra});
    }
    return !rst.Fallo();
}

// Supplier entries are not worked out from a model: each voucher brings its lines, with side,
// accounts and amounts, from IMPUTAC.
bool Lectura::leoProveedores()
{
    Recordset rst;
    abroCuentaCorriente(
        rst,
        QStringLiteral("SELECT CTAPROCOMP.PROVEEDOR, CTAPROCOMP.NROINTERNO, CTAPROCOMP.CODIGO, "
                       "CTAPROCOMP.NROREAL, CTAPROCOMP.FECCONTAB, CTAPROCOMP.MONEDAORIG, "
                       "CTAPROCOMP.LETRA, CTAPROCOMP.COTIZACION, PROVEEDO.RAZONSOC FROM "
                       "CTAPROCOMP INNER JOIN PROVEEDO ON CTAPROCOMP.PROVEEDOR = PROVEEDO.NUMERO"),
        QStringLiteral("CTAPROCOMP"), QStringLiteral("FECCONTAB"), QStringLiteral("PROVEEDOR"));
    PorNombre campos(rst);
    for (; rst.Abierto() && !rst.Eof(); rst.MoveNext()) {
        if (!m_sigo())
            return false;
        const QString nroReal = campos.texto("NROREAL");
        const QString codigo = campos.texto("CODIGO");
        if (!participa(nroReal, codigo, QLatin1Char('P')))
            continue;
        ComprobanteProveedor c;
        c.proveedor = campos.texto("PROVEEDOR").trimmed();
        c.nombre = campos.texto("RAZONSOC").left(30);
        c.codigo = codigo;
        c.letra = campos.texto("LETRA");
        c.sucursal = nroReal.left(4);
        c.numero = nroReal.mid(4);
        c.fecha = campos.campo("FECCONTAB").toDate();
        c.moneda = campos.texto("MONEDAORIG").left(1);
        c.cotizacion = campos.campo("COTIZACION").toDouble();

        // The supplier is kept here as read, not trimmed as in `c`, because these values must
        // match the stored key, both to find the lines and to mark the voucher later.
        const QVariantList deComprobante{campos.texto("PROVEEDOR"), campos.texto("NROINTERNO"),
                                         codigo};
        Recordset lineas;
        RutinasBaseDatos::AbroRecordset(
            lineas,
            QStringLiteral("SELECT * FROM IMPUTAC WHERE PROVEEDOR = ? AND NROINTERNO = ? AND "
                           "CODIGO = ? ORDER BY RENGLON"),
            deComprobante, 3, 3, Gestion());
        bool escribio = false;
        for (; lineas.Abierto() && !lineas.Eof(); lineas.MoveNext()) {
            if (!m_sigo())
                return false;
            // There is no identity, so the side stands at position 0, which is kLadoProveedores.
            const QString k = clave(QString(), lineas.Texto(QStringLiteral("DH")),
                                    {lineas.Texto(QStringLiteral("IMPUTACION")).trimmed(),
                                     lineas.Texto(QStringLiteral("CCOSTOS")).trimmed(),
                                     lineas.Texto(QStringLiteral("ANEGOCIO")).trimmed()});
            const double ml = lineas.Fields(QStringLiteral("IMPORTEML")).toDouble();
            const double me = lineas.Fields(QStringLiteral("IMPORTEME")).toDouble();
            if (m_pedido.resumido) {
                if (ml == 0 && me == 0)
                    continue;
                if (!m_renglones.Agrego(k, QString(), ml, me, c.proveedor, c.nombre, c.fecha))
                    return false;
            } else {
                // Written at once as the next line of the voucher's entry, even when zero.
                const Renglon r{k, QString(), ml, me, c.proveedor, c.nombre, c.fecha};
                // The last argument is true only for the voucher's first line, on which the run
                // takes a new number and writes the entry's header. Hence `escribio` is set after
                // the call, not before.
                if (m_inmediata &&
                    !m_inmediata(c, r, lineas.Texto(QStringLiteral("CONCEPTO")).left(30),
                                 !escribio))
                    return false;
            }
            escribio = true;
        }
        // Checked before the voucher is recorded, so that one whose lines were cut short is not
        // taken as written.
        if (lineas.Fallo())
            return false;
        if (escribio)
            escrito(QStringLiteral("CTAPROCOMP"), deComprobante);
    }
    return !rst.Fallo();
}

// Marks the documents as generated, in one transaction. With nothing to mark it answers true
// without touching the database.
bool MarcoGenerados(const std::vector<DocumentoEscrito> &escritos)
{
    if (escritos.empty())
        return true;
    // The columns must stay in the order in which the walks store each key, as the values are
    // bound by position.
    const auto columnas = [](const QString &tabla) {
        if (tabla == QLatin1String("ITCABEZA"))
            return QStringList{QStringLiteral("FECEMISION"), QStringLiteral("CODMOV"),
                               QStringLiteral("NROCOMP"), QStringLiteral("LETRA")};
        return QStringList{tabla == QLatin1String("CTAPROCOMP") ? QStringLiteral("PROVEEDOR")
                                                                : QStringLiteral("CLIENTE"),
                           QStringLiteral("NROINTERNO"), QStringLiteral("CODIGO")};
    };
    // The work may be run more than once, so it changes nothing outside the database and starts
    // again from the first document.
    return Transaccion::Reintentando(*ConexionGestion, 3, [&] {
        for (const DocumentoEscrito &d : escritos) {
            const QStringList c = columnas(d.tabla);
            qint32 filas = 0;
            // Three columns join into "PROVEEDOR = ? AND NROINTERNO = ? AND CODIGO = ?". An update
            // that reaches no row, or more than one, counts as a failure just like a statement
            // that does not run.
            if (!ConexionGestion->Execute(QStringLiteral("UPDATE ") + d.tabla +
                                              QStringLiteral(" SET GENERADO = 'S' WHERE ") +
                                              c.join(QStringLiteral(" = ? AND ")) +
                                              QStringLiteral(" = ?"),
                                          d.clave, QString(), &filas) ||
                filas != 1)
                return false;
        }
        return true;
    });
}

} // namespace ExportacionAsientos
