/*
 * Prints the dispatch listing in two forms, the master of dispatches and lots or their stock per
 * deposit. Imprimo() builds a Listado for the request, which composes one query, walks its rows
 * and writes a line for each through the page helper. The helper calls back encabezado() for the
 * page heads. Each line also fills the shared cells of CeldasListado, which must be set before the
 * line is written. The run ends at the last row, on a cancel or when a line or page is refused.
 */
#include "ListadoDespachos.h"

#include "ConsultaGestion.h"
#include "DatosGenerales.h"
#include "LineasListado.h"
#include "PaginasListado.h"
#include "Recordset.h"
#include "RegistroListado.h"
#include "RutinasBaseDatos.h"
#include "TablasBusquedas.h"

#include <array>
#include <iterator>
#include <utility>

namespace ListadoDespachos {

namespace {

using LineasListado::Celda;
using LineasListado::Plana;
using LineasListado::Textual;

// 131 is the exact width of a row in both forms; a column widened in fila() needs this rule and
// the titles adjusted.
const QString kRayaDespachos(131, QLatin1Char('-'));
// The highest cell number provided for. The master form fills cells 1 to 14 and the stock form 1
// to 17.
constexpr int kCeldasDespachos = 20;

QString fechaCorta(const QDate &f)
{
    // A missing date gives eight blanks, as wide as "dd/MM/yy", so that the columns after it keep
    // their place.
    return f.isValid() ? f.toString(QStringLiteral("dd/MM/yy")) : QString(8, u' ');
}

QString fechaLarga(const QDate &f)
{
    return f.isValid() ? f.toString(QStringLiteral("dd/MM/yyyy")) : QString();
}

// An upper bound as the listing takes it: completed with "z" to its width, so that a short one
// covers every value it starts.
QString hastaCompleto(const QString &hasta, int ancho)
{
    // With width 4, "AB" becomes "ABzz", an empty bound becomes "zzzz" and "ABCDE" is cut to
    // "ABCD".
    return hasta.trimmed().leftJustified(ancho, u'z', true);
}

// One run of the listing. It keeps a reference to the request, which must outlive it, and its page
// helper holds a callback to this object, so it must not be copied or moved.
class Listado final
{
public:
    Listado(RegistroListado &r, const Pedido &p)
        : m_p(p), m_largo(LineasListado::LargoNiveles(DatosGenerales.EstructuraArticulos)),
          m_rangos{{{"Desde-Hasta Articulo   : ", "ARTICULO.NUMERO", p.desdeArticulo.trimmed(),
                     hastaCompleto(p.hastaArticulo, m_largo)},
                    {"Desde-Hasta Descripcion: ", "ARTICULO.DESCRIP", p.desdeDescripcion.trimmed(),
                     hastaCompleto(p.hastaDescripcion, 20)},
                    {"Desde-Hasta Marca      : ", "ARTICULO.MARCA", p.desdeMarca.trimmed(),
                     p.hastaMarca},
                    {"Desde-Hasta Despacho   : ", "DESPACHO.DESPACHO", p.desdeDespacho.trimmed(),
                     hastaCompleto(p.hastaDespacho, 12)},
                    {"Desde-Hasta Partida    : ", "DESPACHO.PARTIDA", p.desdePartida.trimmed(),
                     hastaCompleto(p.hastaPartida, 12)}}},
          m_pag(r,
                p.stock ? QStringLiteral("Listado Stock de Despachos/Partidas")
                        : QStringLiteral("Listado Maestro de Despachos/Partidas"),
                [this](bool primera) { encabezado(primera); })
    {
        // One element more than the highest number, because the cells are numbered from 1.
        CeldasListado.assign(kCeldasDespachos + 1, CeldaListado());
    }

    // Returns false when the run was cut short and true at the end of the rows, also when there
    // were none; listado() tells those two apart. `cancelo` is called before each row without a
    // test, so it must hold a function.
    bool imprimo(const std::function<bool()> &cancelo)
    {
        QVariantList valores;
        Recordset rst;
        RutinasBaseDatos::AbroRecordsetGestion(rst, consulta(valores), valores);
        for (; rst.Abierto() && !rst.Eof(); rst.MoveNext())
            if (cancelo() || !fila(rst))
                return false;
        return true;
    }
    bool listado() const { return m_listado; }

private:
    struct Rango
    {
        const char *etiqueta, *columna;
        QString desde, hasta;
    };
    // The values index m_rangos, so their order must be that of the entries in the constructor.
    enum RangoDe { kArticulo, kDescripcion, kMarca, kDespacho, kPartida };

    // Returns just the piece to append to `where`, and adds its values to `valores`. The column is
    // a parameter because the stock form applies the same bounds to the columns of STOCK.
    QString rango(RangoDe cual, const QString &columna, const QString &where,
                  QVariantList &valores) const
    {
        const Rango &r = m_rangos[cual];
        return RutinasBaseDatos::ArmoRangoWhere(columna, r.desde, r.hasta, where, valores);
    }
    QString rango(RangoDe cual, const QString &where, QVariantList &valores) const
    {
        return rango(cual, QLatin1String(m_rangos[cual].columna), where, valores);
    }
    static QString sigue(const QString &where)
    {
        return where.isEmpty() ? QStringLiteral(" WHERE ") : QStringLiteral(" AND ");
    }

    // The placeholders are matched by position, so each condition must add its values to `valores`
    // in the same order in which its text joins the query.
    QString consulta(QVariantList &valores) const
    {
        QString w;
        QString desde;
        QString clave;
        if (!m_p.stock) {
            desde = QStringLiteral("SELECT DESPACHO.*,ARTICULO.DESCRIP FROM DESPACHO,ARTICULO");
            for (RangoDe cual : {kArticulo, kDescripcion, kMarca, kDespacho, kPartida})
                w += rango(cual, w, valores);
            w += sigue(w) + QStringLiteral("DESPACHO.ARTICULO=ARTICULO.NUMERO");
            clave = QStringLiteral("ARTICULO.NUMERO,DESPACHO.DESPACHO,DESPACHO.PARTIDA");
        } else {
            // Gives a row per STOCK record, that is, per deposit. The joins are inner, so a
            // dispatch with no stock record in the chosen deposits does not appear.
            desde = QStringLiteral("SELECT DESPACHO.*,ARTICULO.DESCRIP,STOCK.DEPOSITO,STOCK.BULTOS,"
                                   "STOCK.UNIDADES FROM DESPACHO,ARTICULO,STOCK");
            w += rango(kArticulo, QStringLiteral("STOCK.ARTICULO"), w, valores);
            w += rango(kDespacho, QStringLiteral("STOCK.DESPACHO"), w, valores);
            w += rango(kPartida, QStringLiteral("STOCK.PARTIDA"), w, valores);
            // No range may have been added yet, hence sigue(). From here on the clause is not
            // empty, and the fixed " AND " of the joins can follow.
            w += sigue(w) + RutinasBaseDatos::CondicionEnCodigos(QStringLiteral("STOCK.DEPOSITO"),
                                                                 m_p.depositos, valores);
            w += rango(kDescripcion, w, valores);
            w += rango(kMarca, w, valores);
            w += QStringLiteral(" AND ARTICULO.NUMERO=STOCK.ARTICULO AND "
                                "DESPACHO.ARTICULO=STOCK.ARTICULO AND "
                                "DESPACHO.DESPACHO=STOCK.DESPACHO AND "
                                "DESPACHO.PARTIDA=STOCK.PARTIDA");
            clave = QStringLiteral("STOCK.ARTICULO,STOCK.DESPACHO,STOCK.PARTIDA,STOCK.DEPOSITO");
        }
        // Rows without expiry are left out once an expiry range is asked.
        if (m_p.desdeVencimiento.isValid()) {
            w += QStringLiteral(" AND (DESPACHO.FECHAVTO>=? AND DESPACHO.FECHAVTO<=? AND "
                                "DESPACHO.FECHAVTO IS NOT NULL)");
            // Only the lower date was tested, so the request must carry both dates or neither.
            // Both ends are included.
            valores << m_p.desdeVencimiento << m_p.hastaVencimiento;
        }
        // "N" adds nothing, since the key already begins with the article. The key always follows
        // the chosen column: with "D", two articles of equal description still keep their rows
        // together, which the article heads in fila() depend on.
        QString orden;
        if (m_p.orden == QLatin1String("D"))
            orden = QStringLiteral("ARTICULO.DESCRIP,");
        else if (m_p.orden == QLatin1String("E"))
            orden = QStringLiteral("ARTICULO.EQUIVALENC,");
        else if (m_p.orden == QLatin1String("M"))
            orden = QStringLiteral("ARTICULO.MARCA,");
        return desde + w + QStringLiteral(" ORDER BY ") + orden + clave;
    }

    void encabezado(bool primera)
    {
        // The ranges go on the first page only, with the upper bounds as completed, so a short or
        // blank one shows its "z" filling.
        if (primera)
            for (const Rango &r : m_rangos)
                m_pag.linea(QLatin1String(r.etiqueta) + r.desde + QStringLiteral(" - ") + r.hasta);
        m_pag.linea(kRayaDespachos);
        // The exchange lets the cell titles out once, with the first heading; later pages repeat
        // just the printed titles.
        if (std::exchange(m_titulos, false)) {
            QStringList titulos{QStringLiteral("Articulo"),     QStringLiteral("Descripcion"),
                                QStringLiteral("Despacho"),     QStringLiteral("Partida"),
                                QStringLiteral("Aduana"),       QStringLiteral("Origen"),
                                QStringLiteral("Descripcion"),  QStringLiteral("Embarque"),
                                QStringLiteral("Fecha Vto."),   QStringLiteral("Fecha Entrada"),
                                QStringLiteral("Comprobante"),  QStringLiteral("Proveedor"),
                                QStringLiteral("Razon Social"), QStringLiteral("Observaciones")};
            if (m_p.stock)
                titulos << QStringLiteral("Deposito") << QStringLiteral("Bultos")
                        << QStringLiteral("Unidades");
            for (int i = 0; i < titulos.size(); ++i)
                Celda(i + 1, Textual(titulos[i]));
        }
        // The widths 68 and 70 are the 67 characters of the article head plus the gap that fila()
        // leaves before the dispatch, one blank or three.
        m_pag.linea(m_p.stock ? QStringLiteral("Articulo  Descripcion").leftJustified(68) +
                                    QStringLiteral("Despacho     Partida        DP Fec.Vto.      "
                                                   "Bultos    Unidades")
                              : QStringLiteral("Articulo  Descripcion").leftJustified(70) +
                                    QStringLiteral("Despacho     Partida      Aduana          "
                                                   "Origen     Fec.Vto."));
        // The cells are emptied once the title line is written, so that the titles do not stay for
        // the lines that follow.
        LineasListado::VacioCeldas();
        m_pag.linea(kRayaDespachos);
    }

    // The office's and the origin's names, read again only when their code changes.
    const QString &aduana(const QString &codigo)
    {
        // The first row must be read even if its code is blank, as a blank code equals the initial
        // m_aduana; m_leidos forces that. The reference returned is to a member that the next
        // change of code overwrites.
        if (!m_leidos || codigo != m_aduana) {
            m_aduana = codigo;
            RutinasSarvel::DescripcionAduana(codigo, m_nombreAduana);
        }
        return m_nombreAduana;
    }
    const QString &origen(const QString &codigo)
    {
        if (!m_leidos || codigo != m_origen) {
            m_origen = codigo;
            QString funcion;
            RutinasSarvel::LeoOrigen(codigo, m_nombreOrigen, false, funcion);
        }
        return m_nombreOrigen;
    }

    bool fila(const Recordset &rst)
    {
        const auto texto = [&rst](const char *c) { return rst.Texto(QLatin1String(c)).trimmed(); };
        const auto fecha = [&rst](const char *c) { return rst.Fields(QLatin1String(c)).toDate(); };
        const QString articulo = rst.Texto(QStringLiteral("ARTICULO")).left(m_largo).trimmed();
        const QString descripcion = texto("DESCRIP");
        const QString despacho = texto("DESPACHO").leftJustified(12, u' ', true);
        const QString partida = texto("PARTIDA").leftJustified(12, u' ', true);
        const QString codigoOrigen = texto("ORIGEN").left(2);
        const QString nombreAduana = aduana(texto("ADUANA"));
        const QString nombreOrigen = origen(codigoOrigen);
        // Set after both names have been looked up: set any earlier, the second look-up could skip
        // its first read.
        m_leidos = true;
        const QDate vencimiento = fecha("FECHAVTO");

        // Room is asked for before the cells are filled, because a page started here runs
        // encabezado(), which empties them.
        if (!m_pag.lugar())
            return false;
        m_listado = true;
        // Each article once at the head of its rows, also across a page break.
        const QString cabeza = articulo != std::exchange(m_articulo, articulo)
                                   ? articulo + u' ' + descripcion
                                   : QString();
        // The cells carry the article on every row and the names uncut, unlike the printed line,
        // where the head is blanked on repeats and the texts are cut to their columns. Their order
        // must match the titles in encabezado().
        const CeldaListado celdas[] = {Textual(articulo),
                                       Textual(descripcion),
                                       Textual(despacho.trimmed()),
                                       Textual(partida.trimmed()),
                                       Textual(nombreAduana),
                                       Textual(codigoOrigen),
                                       Textual(nombreOrigen),
                                       Textual(texto("EMBARQUE")),
                                       Textual(fechaLarga(vencimiento)),
                                       Textual(fechaLarga(fecha("FECENTRADA"))),
                                       Textual(texto("COMENTRADA")),
                                       Textual(texto("PROVEEDOR")),
                                       Textual(texto("RAZSOCPROV")),
                                       Textual(texto("OBSER"))};
        for (int i = 0; i < int(std::size(celdas)); ++i)
            Celda(i + 1, celdas[i]);
        // Cut or filled to 67, so a long description cannot push the columns and a repeated
        // article leaves blanks.
        QString linea = cabeza.leftJustified(67, u' ', true);
        if (!m_p.stock) {
            // 67+3+12+1+12+1+15+1+10+1+8 gives the 131 of the rule.
            linea += QStringLiteral("   ") + despacho + u' ' + partida + u' ' +
                     nombreAduana.leftJustified(15, u' ', true) + u' ' +
                     nombreOrigen.leftJustified(10, u' ', true) + u' ' + fechaCorta(vencimiento);
        } else {
            const QString deposito = texto("DEPOSITO").leftJustified(2, u' ', true);
            const double bultos = rst.Fields(QStringLiteral("BULTOS")).toDouble();
            const double unidades = rst.Fields(QStringLiteral("UNIDADES")).toDouble();
            Celda(15, Textual(deposito.trimmed()));
            Celda(16, Plana(bultos));
            Celda(17, Plana(unidades));
            // 67+1+12+1+12+3+2+1+8 gives 107, and the two figures of 12 complete the 131.
            linea += u' ' + despacho + u' ' + partida + QStringLiteral("   ") + deposito + u' ' +
                     fechaCorta(vencimiento) +
                     LineasListado::Cifra(DatosGenerales.DecimalBultos, bultos, 12) +
                     LineasListado::Cifra(DatosGenerales.DecimalCantidades, unidades, 12);
        }
        return m_pag.linea(linea);
    }

    const Pedido &m_p;
    // Must stay declared before m_rangos: members are initialised in this order, and the article's
    // upper bound is completed to this length.
    int m_largo;
    std::array<Rango, 5> m_rangos;
    PaginasListado m_pag;
    QString m_articulo, m_aduana, m_nombreAduana, m_origen, m_nombreOrigen;
    bool m_leidos = false;
    bool m_titulos = true;
    bool m_listado = false;
};

} // namespace

bool Imprimo(RegistroListado &r, const Pedido &p, const std::function<bool()> &cancelo)
{
    Listado listado(r, p);
    const bool terminado = listado.imprimo(cancelo);
    // A run with no rows, cut short or cancelled in the output is closed as not finished, and the
    // caller gets the result of that closing.
    return PaginasListado::Termino(r, terminado && listado.listado() && !r.Cancelado);
}

} // namespace ListadoDespachos
