/*
 * Prints the serials of each article that uses serial numbers, with a count under the articles
 * that list two or more. Imprimo builds a Listado, whose article query is walked by the base's
 * Recorro; articulo then opens that article's NROSERIE rows, and serie turns one row into a
 * printed line and its cells. encabezado draws the headings when the base calls for them. The
 * cells are state shared with the line writer, so they are set before the line they go with and
 * cleared where a later line must not carry them.
 */
#include "ListadoNumerosSerie.h"

#include "Conexiones.h"
#include "ConsultaGestion.h"
#include "DatosGenerales.h"
#include "LineasListado.h"
#include "ListadosArticulos.h"
#include "PaginasListado.h"
#include "Recordset.h"
#include "RegistroListado.h"
#include "RutinasBaseDatos.h"

#include <QDate>

namespace ListadoNumerosSerie {

// Fourteen letters are added and the result is cut at 15: "AB12" becomes "AB12" and eleven "z", so
// serials that begin with the typed text fall under the bound. A text of 15 or more characters is
// cut and gets no "z"; a blank one becomes fourteen "z".
QString HastaSerie(const QString &hasta)
{
    return QString(hasta.trimmed() + QString(14, u'z')).left(15);
}

namespace {

using LineasListado::Ajustado;
using LineasListado::Celda;
using LineasListado::Textual;

// The array of cells in serie and the titles in encabezado must both keep this many entries in the
// same order, since both are walked by this count.
constexpr int kCeldasSerie = 17;

// A date of the line, blanks of its width when there is none.
QString fecha(const QVariant &valor, const QString &formato, int ancho)
{
    // A null value converts to an invalid date, which takes the branch of blanks.
    const QDate f = valor.toDate();
    return f.isValid() ? f.toString(formato) : QString(ancho, u' ');
}

// A cell has no column to hold in place, so a missing date is an empty text here and not blanks as
// in fecha.
QString celdaFecha(const QVariant &valor)
{
    const QDate f = valor.toDate();
    return f.isValid() ? f.toString(QStringLiteral("dd/MM/yyyy")) : QString();
}

// The base is built before the members below, and its heading callback reads them through this, so
// that callback may run only once the constructor has ended.
class Listado final : public CorridaPaginada
{
public:
    Listado(RegistroListado &r, const Pedido &p)
        : CorridaPaginada(r, QStringLiteral("Listado Maestro de Numeros de Serie"),
                          [this](bool primera) { encabezado(primera); }),
          m_p(p), m_largo(LineasListado::LargoNiveles(DatosGenerales.EstructuraArticulos)),
          m_desdeArticulo(p.desdeArticulo.trimmed()),
          m_hastaArticulo(ListadosArticulos::HastaCompleto(p.hastaArticulo, m_largo)),
          m_hastaDescripcion(ListadosArticulos::HastaCompleto(p.hastaDescripcion, 20)),
          m_hastaSerie(HastaSerie(p.hastaSerie)), m_depositos(QStringLiteral("SI151"))
    {
        // Columns are numbered from 1 to 17, hence one entry more than there are columns.
        CeldasListado.assign(kCeldasSerie + 1, CeldaListado());
    }

    bool imprimo(const std::function<bool()> &cancelo)
    {
        // Recorro returning false does not settle the result by itself: the value passed to Cierro
        // is then what ultimaHoja() answers.
        if (!Recorro([this](QVariantList &valores) { return consulta(valores); }, cancelo,
                     [this, &cancelo](const Recordset &rst) { return articulo(rst, cancelo); }))
            return m_pag.Cierro(m_pag.ultimaHoja());
        return m_pag.Cierro(true);
    }

private:
    // The articles with serials of the ranges asked, in the order asked; the article bounds
    // narrowed to the articles of the serials on file.
    QString consulta(QVariantList &valores) const
    {
        // The narrowing works on copies because encabezado prints the members, which must still
        // show the range asked for.
        QString desde = m_desdeArticulo, hasta = m_hastaArticulo;
        RutinasBaseDatos::AjustoRangoExistente(QStringLiteral("ARTICULO"),
                                               QStringLiteral("NROSERIE"), desde, hasta, Gestion());
        QString w =
            ListadosArticulos::RangosMaestro(desde, hasta, m_p.desdeDescripcion, m_hastaDescripcion,
                                             m_p.desdeMarca, m_p.hastaMarca, valores);
        // RangosMaestro returns an empty text when no range applies, and the fixed condition then
        // has to open the WHERE itself.
        w += (w.isEmpty() ? QStringLiteral(" WHERE ") : QStringLiteral(" AND ")) +
             QStringLiteral("NROSERIE='S'");
        return QStringLiteral("SELECT NUMERO,DESCRIP,MARCA,ORIGEN,INVENTARIO,EQUIVALENC FROM "
                              "ARTICULO") +
               w + ListadosArticulos::OrdenArticulos(m_p.orden);
    }

    // The article's serials as the condition takes them, its title on the first one, and its
    // count after them.
    bool articulo(const Recordset &art, const std::function<bool()> &cancelo)
    {
        // One article's turn in the walk. False ends the whole run, so an article with nothing to
        // print returns true.
        const QString numero = art.Texto(QStringLiteral("NUMERO")).trimmed();
        const QString descripcion = art.Texto(QStringLiteral("DESCRIP")).trimmed();
        const QString titulo = Ajustado(numero, m_largo) + u' ' + descripcion;
        // The values must follow the order of the question marks in the text: the article, then
        // those that the serial range adds, then those of the deposits.
        QVariantList valores{numero};
        // The " WHERE " handed to ArmoRangoWhere stands for a condition already begun, so the
        // range is joined to ARTICULO=? and does not open a second WHERE.
        QString s =
            QStringLiteral("SELECT * FROM NROSERIE WHERE ARTICULO=?") +
            RutinasBaseDatos::ArmoRangoWhere(QStringLiteral("NUMERO"), m_p.desdeSerie.trimmed(),
                                             m_hastaSerie, QStringLiteral(" WHERE "), valores) +
            QStringLiteral(" AND ") +
            RutinasBaseDatos::CondicionEnCodigos(QStringLiteral("DEPOSITO"), m_p.depositos,
                                                 valores) +
            QStringLiteral(" ORDER BY ARTICULO,NUMERO");
        Recordset rst;
        RutinasBaseDatos::AbroRecordsetGestion(rst, s, valores);
        int cuenta = 0;
        for (; rst.Abierto() && !rst.Eof(); rst.MoveNext()) {
            // Asked for each serial as well as between articles, so an article with a long list
            // can be interrupted.
            if (cancelo())
                return false;
            const auto texto = [&rst](const char *c) {
                return rst.Texto(QLatin1String(c)).trimmed();
            };
            // An exit voucher or a valid exit date is enough on its own: a serial with a date but
            // a blank voucher counts as gone.
            const bool salido = !texto("COMSALIDA").isEmpty() ||
                                rst.Fields(QStringLiteral("FECSALIDA")).toDate().isValid();
            // "E" drops the serials gone out and "S" those still in; another code keeps both. The
            // test comes before the count, so title and total speak of printed serials alone.
            if ((m_p.condicion == QLatin1String("E") && salido) ||
                (m_p.condicion == QLatin1String("S") && !salido))
                continue;
            // The count is still 0 at the first serial that passes the condition, so the title
            // lands there even if earlier rows were skipped.
            if (!serie(rst, numero, descripcion, cuenta == 0 ? titulo : QString()))
                return false;
            ++cuenta;
            m_listado = true;
        }
        if (cuenta == 0)
            return true;
        // One serial needs no total; a blank line separates it from the next article.
        if (cuenta == 1)
            return m_pag.linea({});
        if (m_registro.ExportarTotales != 0) {
            Celda(1, Textual(QStringLiteral("TOTAL ") + numero + u' ' + descripcion));
            Celda(2, LineasListado::Plana(cuenta));
        }
        // The total goes with the article's last serial, on its page.
        const bool bien = m_pag.linea(m_pag.raya()) &&
                          m_pag.linea(QStringLiteral(" TOTAL ") + titulo + QStringLiteral("  ") +
                                      QStringLiteral(" %1").arg(cuenta)) &&
                          m_pag.linea(m_pag.raya());
        // Cleared whether or not the lines were written, which is why their result is kept in a
        // variable first; otherwise the total's cells could pass to a later line.
        LineasListado::VacioCeldas();
        return bien;
    }

    // Writes the current row. An empty title leaves its 31 columns blank, which is how the second
    // and later serials of an article are shown.
    bool serie(const Recordset &rst, const QString &numero, const QString &descripcion,
               const QString &titulo)
    {
        const auto texto = [&rst](const char *c) { return rst.Texto(QLatin1String(c)); };
        const auto valor = [&rst](const char *c) { return rst.Fields(QLatin1String(c)); };
        const QString deposito = texto("DEPOSITO").trimmed();
        const QString nombreDeposito = m_depositos.Nombre(deposito, 15, {}).trimmed();
        const QString ddmmyyyy = QStringLiteral("dd/MM/yyyy");
        // Same order as the titles in encabezado. The cells keep more than the paper does: a
        // supplier's name has up to 40 characters here and 10 in the line.
        const CeldaListado celdas[] = {Textual(numero),
                                       Textual(descripcion),
                                       Textual(texto("NUMERO").trimmed()),
                                       Textual(celdaFecha(valor("FECENTRADA"))),
                                       Textual(texto("COMENTRADA").trimmed()),
                                       Textual(deposito),
                                       Textual(nombreDeposito),
                                       Textual(celdaFecha(valor("FECHAVTO"))),
                                       Textual(texto("PROVEEDOR").left(7).trimmed()),
                                       Textual(texto("RAZSOCPROV").left(40).trimmed()),
                                       Textual(celdaFecha(valor("FECSALIDA"))),
                                       Textual(texto("COMSALIDA").trimmed()),
                                       Textual(texto("CLIENTE").left(7).trimmed()),
                                       Textual(texto("RAZSOCCLI").left(40).trimmed()),
                                       Textual(texto("DESPACHO").trimmed()),
                                       Textual(texto("PARTIDA").trimmed()),
                                       Textual(texto("OBSER").trimmed())};
        for (int i = 0; i < kCeldasSerie; ++i)
            Celda(i + 1, celdas[i]);
        // An empty date keeps its width, so that the columns after it stand in place.
        const QString linea =
            Ajustado(titulo, 31) + u' ' + Ajustado(texto("NUMERO").trimmed(), 15) + u' ' +
            fecha(valor("FECENTRADA"), ddmmyyyy, 10) + u' ' +
            Ajustado(texto("COMENTRADA").trimmed(), 13) + u' ' + Ajustado(deposito, 2) + u' ' +
            Ajustado(texto("RAZSOCPROV"), 10) + u' ' +
            fecha(valor("FECHAVTO"), QStringLiteral("dd/MM/yy"), 8) + u' ' +
            fecha(valor("FECSALIDA"), ddmmyyyy, 10) + u' ' +
            Ajustado(texto("COMSALIDA").trimmed(), 13) + u' ' + Ajustado(texto("RAZSOCCLI"), 10);
        // The widths and single blanks above add up to 131 columns, and the serial starts after 32
        // of them, where the heading puts its title.
        return m_pag.renglon(linea);
    }

    void encabezado(bool primera)
    {
        // The ranges asked for are printed on the first page alone; later pages start at the rule.
        if (primera) {
            ListadosArticulos::LineasRangos(
                m_pag,
                {{"Desde-Hasta Articulo   : ", m_desdeArticulo, m_hastaArticulo},
                 {"Desde-Hasta Descripcion: ", m_p.desdeDescripcion.trimmed(), m_hastaDescripcion},
                 {"Desde-Hasta Marca      : ", m_p.desdeMarca.trimmed(), m_p.hastaMarca.trimmed()},
                 {"Desde-Hasta Nro. Serie : ", m_p.desdeSerie.trimmed(), m_hastaSerie}});
        }
        m_pag.linea(m_pag.raya());
        // The exchange gives the title cells once per listing, while the printed titles below are
        // repeated on each page.
        if (std::exchange(m_titulos, false)) {
            const char *const titulos[] = {
                "Articulo", "Descripcion",  "Numero de Serie", "Entrada",      "Comprobante",
                "Deposito", "Descripcion",  "Fecha Vto.",      "Proveedor",    "Razon Social",
                "Salida",   "Comprobante",  "Cliente",         "Razon Social", "Despacho",
                "Partida",  "Observaciones"};
            for (int i = 0; i < kCeldasSerie; ++i)
                Celda(i + 1, Textual(QLatin1String(titulos[i])));
        }
        m_pag.linea(QStringLiteral("Articulo").leftJustified(32) +
                    QStringLiteral("Numero de Serie   Entrada  Comprobante   Dp Proveedor  "
                                   "Fec.Vto.   Salida   Comprobante   Cliente"));
        // The title cells belong to the line just written, so they are dropped before the rule.
        LineasListado::VacioCeldas();
        m_pag.linea(m_pag.raya());
    }

    // A reference, not a copy: the request must outlive the listing, as it does inside Imprimo.
    const Pedido &m_p;
    const int m_largo;
    // Declared after m_largo because the upper article bound is completed to that width during
    // initialisation.
    const QString m_desdeArticulo, m_hastaArticulo, m_hastaDescripcion, m_hastaSerie;
    LineasListado::NombreTablas m_depositos;
    bool m_titulos = true;
};

} // namespace

// Each call builds its own Listado, so the count of titles given and the ranges start afresh.
bool Imprimo(RegistroListado &r, const Pedido &p, const std::function<bool()> &cancelo)
{
    Listado listado(r, p);
    return listado.imprimo(cancelo);
}

} // namespace ListadoNumerosSerie
