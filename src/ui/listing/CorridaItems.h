#pragma once

#include "Conexiones.h"
#include "DatosGenerales.h"
#include "FormatoFecha.h"
#include "PaginasListado.h"
#include "PedidoItems.h"
#include "Recordset.h"
#include "RegistroListado.h"
#include "ResumenPorCodigo.h"
#include "RutinasBaseDatos.h"
#include "RutinasSarvelTiposComprobante.h"
#include "clsConexion.h"

#include <QString>
#include <QVariantList>

#include <array>
#include <functional>
#include <initializer_list>
#include <optional>
#include <tuple>
#include <utility>

// The run the items listings of both sides share (the items invoiced, the items received): the
// rows of their statement in its order, the totals of the voucher, the date within the group,
// the group and the listing closed as their keys change and printed at the levels of
// information that show them, the items and their vouchers' lines at level 1, nothing from
// level 9 on, and the page of totals by code at the end. A side gives its statement, how it
// reads a row (`Fila`: its date, code, number, letter, kind, code description and summary
// measures), its group's key and name, its lines and its sums (`Suma`), through
// `Lado`, the class that derives from it:
//   QString sentencia(QVariantList &valores) const;
//   std::optional<Fila> leoFila(const Recordset &rst);
//   QString claveGrupo(const Fila &f) const;  // empty by date
//   QString textoGrupo(const Fila &f) const;  // after " TOTAL "
//   void sumo(const Fila &f);                 // into SumasDeNivel()
//   bool lineaComprobante(const Fila &f);
//   bool lineaItem(const Fila &f);
//   bool total(const QString &texto, Suma &s); // prints the sums and empties them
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
        Recordset filas;
        RutinasBaseDatos::AbroRecordset(filas, s, valores, cn.TipoDeCursor, cn.UbicacionCursor, cn);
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
        if (!m_listado)
            return true;
        if (!cierro(3) ||
            (m_nivel <= 8 && !lado.total(QStringLiteral(" TOTAL GENERAL"), m_general)))
            return false;
        return !m_resumen || imprimoResumen();
    }

protected:
    CorridaItems(RegistroListado &r, const QString &titulo, QString orden, int nivel, bool resumen,
                 int decimalesCantidad, int decimalesImporte)
        : CorridaPaginada(r, titulo,
                          [this](bool primera) { static_cast<Lado &>(*this).encabezado(primera); }),
          m_orden(std::move(orden)), m_nivel(nivel), m_resumen(resumen),
          m_dCantidad(decimalesCantidad), m_dImporte(decimalesImporte)
    {
    }
    ~CorridaItems() = default;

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
    const int m_dCantidad, m_dImporte;

private:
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

    std::optional<Fila> m_previa;
    Suma m_comprobante, m_fecha, m_grupo, m_general;
    ResumenPorCodigo m_codigos;
    bool m_enResumen = false;
};
