#pragma once

#include "Conexiones.h"
#include "DatosGenerales.h"
#include "FormatoFecha.h"
#include "LineasListado.h"
#include "PaginasListado.h"
#include "PedidoItems.h"
#include "Recordset.h"
#include "RegistroListado.h"
#include "ResumenPorCodigo.h"
#include "RutinasBaseDatos.h"
#include "RutinasGeneralesRedondeo.h"
#include "RutinasSarvelTiposComprobante.h"
#include "clsConexion.h"

#include <QHash>
#include <QString>
#include <QStringList>
#include <QVariantList>

#include <array>
#include <functional>
#include <initializer_list>
#include <optional>
#include <tuple>
#include <utility>
#include <vector>

// What both items listings read of an item row alike: its voucher's columns and its own, and
// when valued its net unit price, its amount and the summary's measures in the listing's
// currency. Quantities and amount carry the code's sign once `AplicoSigno` has run; the
// summary's measures stay as stored.
struct FilaItems
{
    QDate fecha;
    QString codigo, numero, letra, transporte, nombreTransporte, condicion, nombreCondicion, pedido,
        usuario, remito, referencia, articulo, descripcion, deposito, despacho, partida;
    double actualiza = 0, bonifica = 0, cotizacion = 0, descuento = 0;
    double bultos = 0, unidades = 0;
    double precio = 0, importe = 0;
    ResumenPorCodigo::Sumas resumen{};
    // Of its voucher code.
    QString descripcionCodigo, tipo;
    bool diferenciaPrecio = false;
    double signo = 1;
};

namespace CorridaItemsFilas {

// Where the read holds each column `Leo` reads, found once for the read: the rows of a long
// listing then read their fields by position instead of by name, field by field, row by row.
// The amounts are those of the listing's currency.
struct Columnas
{
    int numero, codigo, cotizacion, fecha, letra, transporte, condicion, actualiza, bonifica;
    int pedido, usuario, remito, referencia, articulo, descripcion, deposito, despacho, partida;
    int descuento, bultos, unidades;
    int precio, bonificacion, descuentoImporte, total, gravado, noGravado, iva, otroImpuesto,
        internos;

    static Columnas De(const Recordset &rst, const PedidoItems &p, const QString &pais);
};

// The row read into `f`; false, and nothing else read, when a branch is chosen and the
// voucher is of another one.
bool Leo(const Recordset &rst, const Columnas &c, const PedidoItems &p, int decimalesPrecio,
         const QString &pais, FilaItems &f);
// A column of the item in the listing's currency ("ML" or "ME" after `columna`).
double EnMoneda(const Recordset &rst, const PedidoItems &p, const char *columna);
// The voucher code's description, kind, price-difference mark and sign from its coded-table
// row (`funcion`, empty when there is none: kind "XX").
void Codigo(const QString &funcion, FilaItems &f);
// A price difference moves no goods: its quantities emptied, the summary's measures taken,
// then quantities and amount signed by the code.
void AplicoSigno(FilaItems &f);
// The upper bound of a range filled with "z" to `ancho`, both bounds trimmed; the articles'
// range to the article code's length.
QString Relleno(const QString &texto, int ancho);
void NormalizoArticulos(PedidoItems &p);

} // namespace CorridaItemsFilas

// A master's name read once per code (`sentencia` takes the code, `columna` is the name):
// `faltante` when the row is missing; trimmed unless `recorto` is false.
class NombresItems
{
public:
    NombresItems(const char *sentencia, const char *columna, QString faltante, bool recorto = true);
    QString Nombre(const QString &codigo);

private:
    QString m_sentencia, m_columna, m_faltante;
    bool m_recorto;
    QHash<QString, QString> m_leidos;
};

// The run the items listings of both sides share (the items invoiced, the items received): the
// rows of their statement in its order, the totals of the voucher, the date within the group,
// the group and the listing closed as their keys change and printed at the levels of
// information that show them, the items and their vouchers' lines at level 1, nothing from
// level 9 on, and the page of totals by code at the end. Each page starts with the period, the
// side's ranges and the user on its first page, the workbook's titles once, and the side's
// column headings. A side gives its statement, how it reads a row (`Fila`, a `FilaItems` with
// its party's values), its group's key and name, its lines and its sums (`Suma`), through
// `Lado`, the class that derives from it:
//   QString sentencia(QVariantList &valores) const;
//   std::optional<Fila> leoFila(const Recordset &rst);
//   QString claveGrupo(const Fila &f) const;  // empty by date
//   QString textoGrupo(const Fila &f) const;  // after " TOTAL "
//   void sumo(const Fila &f);                 // into SumasDeNivel(), through SumoItem
//   bool lineaComprobante(const Fila &f);
//   bool lineaItem(const Fila &f);
//   bool total(const QString &texto, Suma &s); // prints the sums and empties them
//   std::vector<RangoEncabezado> rangos() const; // the first page's "Desde-Hasta" lines
//   QStringList titulos() const;               // the workbook's titles
//   void columnas();                           // the column headings
//   static constexpr bool kSoloCodigosConImporte;
template <class Lado, class Fila, class Suma> class CorridaItems : public CorridaPaginada
{
public:
    // False when the run stopped before its end.
    bool corro(const std::function<bool()> &cancelo)
    {
        Lado &lado = static_cast<Lado &>(*this);
        QVariantList valores;
        const QString s = lado.sentencia(valores);
        clsConexion &cn = Gestion();
        // The rows are walked once, forward: each is let go as the next comes, instead of every
        // row of the period held at once (on the server too, the names read between them).
        Recordset filas;
        filas.UnSoloRecorrido();
        RutinasBaseDatos::AbroRecordset(filas, s, valores, 0, cn.UbicacionCursor, cn);
        m_columnas = CorridaItemsFilas::Columnas::De(filas, m_items, m_pais);
        for (; !filas.Eof(); filas.MoveNext()) {
            if (cancelo())
                return false;
            const std::optional<Fila> leida = lado.leoFila(filas);
            if (!leida)
                continue;
            const Fila &f = *leida;
            const bool otroComprobante = !m_previa || comprobante(*m_previa) != comprobante(f);
            if (m_previa) {
                const int niveles = lado.claveGrupo(*m_previa) != lado.claveGrupo(f) ? 3
                                    : m_previa->fecha != f.fecha                     ? 2
                                    : otroComprobante                                ? 1
                                                                                     : 0;
                if (!cierro(niveles))
                    return false;
            }
            m_listado = true;
            if (m_resumen)
                m_codigos.Sumo(f.tipo, f.codigo, f.resumen);
            lado.sumo(f);
            m_previa = f;
            if (m_nivel >= 9)
                continue;
            if (!m_pag.lugar())
                return false;
            if (m_nivel == 1 && ((otroComprobante && !PorArticulo() && !lado.lineaComprobante(f)) ||
                                 !lado.lineaItem(f)))
                return false;
        }
        // A row the database could not give ends the walk there (reported): what was printed
        // before it does not stand.
        if (filas.Fallo())
            return false;
        if (!m_listado)
            return true;
        if (!cierro(3) ||
            (m_nivel <= 8 && !lado.total(QStringLiteral(" TOTAL GENERAL"), m_general)))
            return false;
        return !m_resumen || imprimoResumen();
    }

    // Prints the listing of `p` on the opened output and ends it (see PaginasListado::Termino).
    template <class Pedido>
    static bool Imprimo(RegistroListado &r, const Pedido &p, const std::function<bool()> &cancelo)
    {
        Lado corrida(r, p);
        return PaginasListado::Termino(r, corrida.Bien(corrida.corro(cancelo)));
    }

protected:
    // A first page's range line: its caption (24 characters) and its two bounds.
    struct RangoEncabezado
    {
        const char *texto;
        const QString &desde, &hasta;
    };

    // `titulo` followed by the order's text; amounts in two decimals in the foreign currency.
    CorridaItems(RegistroListado &r, const QString &titulo, const PedidoItems &p)
        : CorridaPaginada(r, titulo, [this](bool primera) { encabezado(primera); }),
          m_orden(p.orden), m_nivel(p.nivel), m_resumen(p.resumen),
          m_dCantidad(DatosGenerales.DecimalCantidades),
          m_dImporte(p.moneda == 2 ? 2 : DatosGenerales.DecimalImporte),
          m_dPrecio(p.moneda == 2 ? DatosGenerales.DecimalPreciosME
                                  : DatosGenerales.DecimalPrecios),
          m_pais(DatosGenerales.PAIS.trimmed()), m_items(p)
    {
    }
    ~CorridaItems() = default;

    // The row's values both sides read (see CorridaItemsFilas::Leo).
    bool LeoItem(const Recordset &rst, FilaItems &f) const
    {
        return CorridaItemsFilas::Leo(rst, *m_columnas, m_items, m_dPrecio, m_pais, f);
    }
    // What the voucher code says of the row (see CorridaItemsFilas::Codigo).
    void CodigoItem(FilaItems &f) { CorridaItemsFilas::Codigo(m_codigosItem.Funcion(f.codigo), f); }
    // The names of the row's condition and carrier, 30 wide (blank without their row), and the
    // article's description when the item has none.
    void NombroItem(FilaItems &f)
    {
        const QString blancos(30, QLatin1Char(' '));
        f.nombreCondicion = m_condiciones.Nombre(f.condicion, 30, blancos);
        f.nombreTransporte = m_transportes.Nombre(f.transporte, 30, blancos);
        if (f.descripcion.isEmpty())
            f.descripcion = m_articulos.Nombre(f.articulo);
    }
    // The row's quantities and amount added to the sums of the four levels.
    void SumoItem(const FilaItems &f)
    {
        for (Suma *s : SumasDeNivel()) {
            s->bultos += f.bultos;
            s->unidades += f.unidades;
            s->importe =
                RutinasGenerales::RedondeoDecimales(s->importe + f.importe, qint16(m_dImporte));
        }
    }

    bool PorArticulo() const { return m_orden == QLatin1String("3"); }

    // The statement's join of the vouchers' heads and items and its condition on the period,
    // the vouchers not annulled, their user, their codes and the ranges given (column, from,
    // to), the values appended to `valores`.
    using Rango = std::tuple<const char *, const QString &, const QString &>;
    static QString DesdeDonde(const PedidoItems &p, std::initializer_list<Rango> rangos,
                              QVariantList &valores)
    {
        QString where =
            QStringLiteral(" FROM ITCABEZA INNER JOIN ITITEMS ON ITCABEZA.FECEMISION = "
                           "ITITEMS.FECEMISION AND ITCABEZA.CODMOV = ITITEMS.CODMOV AND "
                           "ITCABEZA.NROCOMP = ITITEMS.NROCOMP AND ITCABEZA.LETRA = ITITEMS.LETRA"
                           " WHERE ITCABEZA.FECEMISION >= ? AND ITCABEZA.FECEMISION <= ? AND "
                           "ITCABEZA.FECANULACION IS NULL");
        valores << p.desde << p.hasta;
        if (p.usuario != QLatin1String("Todos")) {
            where += QStringLiteral(" AND ITCABEZA.USUARIO = ?");
            valores << p.usuario;
        }
        where += QStringLiteral(" AND ") +
                 RutinasBaseDatos::CondicionEnCodigos(QStringLiteral("ITCABEZA.CODMOV"), p.codigos,
                                                      valores);
        for (const auto &[columna, desde, hasta] : rangos)
            where += RutinasBaseDatos::ArmoRangoWhere(QLatin1String(columna), desde, hasta, where,
                                                      valores);
        return where;
    }
    // The order: the group's column first (none by date), then the item's key, so that the rows
    // of one voucher, an article's too, come in one order on every engine.
    static QString OrdenadoPor(const QString &grupo)
    {
        return QStringLiteral(" ORDER BY ") +
               (grupo.isEmpty() ? QString() : grupo + QLatin1Char(',')) +
               QStringLiteral("ITITEMS.FECEMISION,ITITEMS.CODMOV,ITITEMS.NROCOMP,ITITEMS.LETRA,"
                              "ITITEMS.ITEM");
    }
    bool Escribo(const QString &linea) { return m_pag.linea(linea); }
    // The sums of the four levels a row adds to.
    std::array<Suma *, 4> SumasDeNivel()
    {
        return {&m_comprobante, &m_fecha, &m_grupo, &m_general};
    }
    // Whether the page being headed is the summary's.
    bool EnResumen() const { return m_enResumen; }

    const QString m_orden;
    const int m_nivel;
    const bool m_resumen;
    const int m_dCantidad, m_dImporte, m_dPrecio;
    const QString m_pais;

private:
    void encabezado(bool primera)
    {
        Lado &lado = static_cast<Lado &>(*this);
        const QString raya(131, QLatin1Char('-'));
        if (primera) {
            Escribo(QStringLiteral("Periodo               : ") +
                    FormatoFecha::Texto(m_items.desde) + QStringLiteral(" - ") +
                    FormatoFecha::Texto(m_items.hasta));
            for (const RangoEncabezado &r : lado.rangos())
                Escribo(QLatin1String(r.texto) + r.desde + QStringLiteral(" - ") + r.hasta);
            if (!EnResumen())
                Escribo(QStringLiteral("Usuario               : ") + m_items.usuario);
        }
        Escribo(raya);
        LineasListado::VacioCeldas();
        if (EnResumen()) {
            ResumenPorCodigo::Encabezado(primera, m_pais,
                                         [this](const QString &l) { return Escribo(l); });
            Escribo(raya);
            return;
        }
        if (std::exchange(m_titulos, false)) {
            int n = 1;
            for (const QString &t : lado.titulos())
                LineasListado::Celda(n++, LineasListado::Textual(t));
        }
        lado.columnas();
        Escribo(raya);
    }

    static QString comprobante(const Fila &f)
    {
        return FormatoFecha::Texto(f.fecha) + QLatin1Char('|') + f.codigo + QLatin1Char('|') +
               f.numero + QLatin1Char('|') + f.letra;
    }

    // The totals of the levels whose key changed, innermost first: 1 the voucher's, 2 also the
    // date's, 3 also the group's. Each level's sums start again, printed or not.
    bool cierro(int niveles)
    {
        Lado &lado = static_cast<Lado &>(*this);
        const QString raya(131, QLatin1Char('-'));
        const Fila &f = *m_previa;
        if (niveles >= 1 && !PorArticulo()) {
            if (m_nivel <= 2) {
                if (m_nivel == 1 && !Escribo(raya))
                    return false;
                if (!lado.total(QStringLiteral(" TOTAL ") + f.descripcionCodigo + QLatin1Char(' ') +
                                    RutinasDorsel::FormateoNumeroCorto(
                                        f.numero, DatosGenerales.PAIS.trimmed()) +
                                    QLatin1Char(' ') + f.letra,
                                m_comprobante))
                    return false;
            }
            m_comprobante = {};
        }
        if (niveles >= 2) {
            if (m_nivel <= 3) {
                if (PorArticulo() && m_nivel == 1 && !Escribo(raya))
                    return false;
                if (!lado.total(QStringLiteral(" TOTAL FECHA ") + FormatoFecha::Texto(f.fecha),
                                m_fecha))
                    return false;
            }
            m_fecha = {};
        }
        if (niveles >= 3 && m_orden != QLatin1String("1")) {
            if (m_nivel <= 4 &&
                !lado.total(QStringLiteral(" TOTAL ") + lado.textoGrupo(f), m_grupo))
                return false;
            m_grupo = {};
        }
        return true;
    }

    bool imprimoResumen()
    {
        m_enResumen = true;
        m_pag.retitulo(QStringLiteral("Totales Por Comprobantes"));
        return m_pag.lugar(true) &&
               m_codigos.Imprimo([this](const QString &l) { return Escribo(l); }, m_dCantidad,
                                 m_dImporte, Lado::kSoloCodigosConImporte);
    }

    std::optional<CorridaItemsFilas::Columnas> m_columnas; // of the read being walked
    std::optional<Fila> m_previa;
    Suma m_comprobante, m_fecha, m_grupo, m_general;
    ResumenPorCodigo m_codigos;
    bool m_enResumen = false;
    bool m_titulos = true;
    const PedidoItems &m_items;
    LineasListado::NombreTablas m_codigosItem{QStringLiteral("SI121")};
    LineasListado::NombreTablas m_transportes{QStringLiteral("SI071")};
    LineasListado::NombreTablas m_condiciones{QStringLiteral("SI081")};
    NombresItems m_articulos{"SELECT DESCRIP FROM ARTICULO WHERE NUMERO = ?", "DESCRIP",
                             QStringLiteral("**** ARTICULO INEXISTENTE ****")};
};
