/*
 * Prints the history of serial numbers, one line for each row of ITSERIE that passes the filters.
 * Imprimo creates a Listado, whose imprimo has Recorro open the statement from consulta and pass
 * the rows to serie. For each row, serie looks up the voucher item, deposit, party and production
 * order, fills the shared cells of CeldasListado and then writes the same data as a fixed-width
 * text line. The page headings come from encabezado, which the base class calls back, and their
 * columns must follow the widths used in serie.
 */
#include "ListadoHistorialSerie.h"

#include "ConsultaGestion.h"
#include "DatosGenerales.h"
#include "LineasListado.h"
#include "ListadosArticulos.h"
#include "PaginasListado.h"
#include "Recordset.h"
#include "RegistroListado.h"
#include "RutinasBaseDatos.h"

#include <optional>

namespace ListadoHistorialSerie {

namespace {

using LineasListado::Ajustado;
using LineasListado::Celda;
using LineasListado::Textual;

// Number of cells in a line. The array of values in serie and the array of titles in encabezado
// must both have exactly this many entries, in the same order, because the loops over them run to
// this constant.
constexpr int kCeldasHistorial = 18;

// An invalid date prints as blank.
QString fecha(const QDate &f)
{
    return f.isValid() ? f.toString(QStringLiteral("dd/MM/yyyy")) : QString();
}

// The first text column of the one row a statement reads; empty without one.
QString leo(const QString &sentencia, const QVariantList &valores, const char *columna)
{
    // A statement that fails and one that finds no row give the same empty result, so callers
    // cannot tell them apart. The column asked for must be among those the statement selects.
    Recordset rst;
    if (RutinasBaseDatos::AbroRecordsetGestion(rst, sentencia, valores) && !rst.Eof())
        return rst.Texto(QLatin1String(columna)).trimmed();
    return {};
}

// What a serial's movement shows of its voucher item and header.
struct Movimiento
{
    // The value "E" in es makes the name come from the serial's supplier; other values take its
    // customer.
    QString deposito, nombreDeposito, es, despacho, partida;
    // "C" customer, "P" supplier or blank; its number and name.
    QString parte, numero, nombre;
    // Filled only for the classes "VM" and "VP"; blank for the rest.
    QString orden;
};

// One run of the listing. It keeps a reference to the request, so the request has to outlive it.
class Listado final : public CorridaPaginada
{
public:
    // The base receives the heading callback before the members below are initialised, so it can
    // be called only once construction is over. The completed upper ends are computed here once
    // and serve both the query and the heading.
    Listado(RegistroListado &r, const Pedido &p)
        : CorridaPaginada(r, QStringLiteral("Listado Historial de Numeros de Serie"),
                          [this](bool primera) { encabezado(primera); }),
          m_p(p), m_largo(LineasListado::LargoNiveles(DatosGenerales.EstructuraArticulos)),
          m_hastaArticulo(ListadosArticulos::HastaCompleto(p.hastaArticulo, m_largo)),
          m_hastaSerie(ListadosArticulos::HastaCompleto(p.hastaSerie, 15)),
          m_codigos(QStringLiteral("SI121")), m_depositos(QStringLiteral("SI151"))
    {
        // Cells are numbered from 1, so 18 of them need 19 places and place 0 stays unused.
        CeldasListado.assign(kCeldasHistorial + 1, CeldaListado());
    }

    bool imprimo(const std::function<bool()> &cancelo)
    {
        // When Recorro returns false, the closing depends on what ultimaHoja() says; a run that
        // goes through closes with true.
        if (!Recorro([this](QVariantList &valores) { return consulta(valores); }, cancelo,
                     [this](const Recordset &rst) { return serie(rst); }))
            return m_pag.Cierro(m_pag.ultimaHoja());
        return m_pag.Cierro(true);
    }

private:
    // The period's serial movements of the codes and ranges asked, in the order asked.
    QString consulta(QVariantList &valores) const
    {
        using RutinasBaseDatos::ArmoRangoWhere;
        // The values must be added in the order of the question marks in the text: the two dates,
        // then the movement codes, then the serial and article ranges. Moving a condition means
        // moving its values too.
        valores = {m_p.desde, m_p.hasta};
        QString s =
            QStringLiteral("SELECT * FROM ITSERIE WHERE FECEMISION>=? AND FECEMISION<=? "
                           "AND ") +
            RutinasBaseDatos::CondicionEnCodigos(QStringLiteral("CODMOV"), m_p.codigos, valores);
        s += ArmoRangoWhere(QStringLiteral("NROSERIE"), m_p.desdeSerie.trimmed(), m_hastaSerie, s,
                            valores);
        s += ArmoRangoWhere(QStringLiteral("ARTICULO"), m_p.desdeArticulo.trimmed(),
                            m_hastaArticulo, s, valores);
        // The voucher key is common to the three orders. With "A" the sort is article, voucher,
        // serial; with "N" serial, voucher; any other code gives voucher, serial. Ending with
        // NROSERIE keeps the serials of one voucher item in sequence.
        const QString comprobante = QStringLiteral("FECEMISION,CODMOV,NROCOMP,LETRA,ITEM");
        if (m_p.orden == QLatin1String("A"))
            s += QStringLiteral(" ORDER BY ARTICULO,") + comprobante + QStringLiteral(",NROSERIE");
        else if (m_p.orden == QLatin1String("N"))
            s += QStringLiteral(" ORDER BY NROSERIE,") + comprobante;
        else
            s += QStringLiteral(" ORDER BY ") + comprobante + QStringLiteral(",NROSERIE");
        return s;
    }

    bool porArticulo() const { return m_p.orden == QLatin1String("A"); }
    bool porSerie() const { return m_p.orden == QLatin1String("N"); }

    // The voucher item of the serial's movement, its deposit and the party and order of its
    // voucher; nothing when the item is gone.
    std::optional<Movimiento> movimiento(const Recordset &rst, const QString &clase,
                                         const QString &articulo, const QString &serie)
    {
        // The key fields are passed on untrimmed, as read from the row, because they are compared
        // with the same columns in ITITEMS and ITCABEZA.
        const auto texto = [&rst](const char *c) { return rst.Texto(QLatin1String(c)); };
        // Four values in the order of the placeholders in the header query. The item query adds
        // ITEM as a fifth to a copy, so this list stays valid for cabecera.
        const QVariantList comprobante{rst.Fields(QStringLiteral("FECEMISION")), texto("CODMOV"),
                                       texto("NROCOMP"), texto("LETRA")};
        Recordset item;
        // A failed query is treated like a missing item: both give nothing, and the caller then
        // prints the row with these columns blank.
        if (!RutinasBaseDatos::AbroRecordsetGestion(
                item,
                QStringLiteral("SELECT REGISTRO,ES,DESPACHO,PARTIDA FROM ITITEMS WHERE "
                               "FECEMISION=? AND CODMOV=? AND NROCOMP=? AND LETRA=? AND ITEM=?"),
                QVariantList(comprobante) << texto("ITEM")) ||
            item.Eof())
            return std::nullopt;
        Movimiento m;
        m.deposito = item.Texto(QStringLiteral("REGISTRO")).trimmed();
        m.es = item.Texto(QStringLiteral("ES")).trimmed();
        m.despacho = item.Texto(QStringLiteral("DESPACHO")).trimmed();
        m.partida = item.Texto(QStringLiteral("PARTIDA")).trimmed();
        m.nombreDeposito = m_depositos.Nombre(m.deposito, 15, {}).trimmed();
        // First source of the name: the serial's own record, with the supplier for an entry and
        // the customer otherwise. It may be replaced below by the name from the party's master
        // table.
        m.nombre = leo(QStringLiteral("SELECT RAZSOCPROV,RAZSOCCLI FROM NROSERIE WHERE ARTICULO=? "
                                      "AND NUMERO=?"),
                       {articulo, serie}, m.es == QLatin1String("E") ? "RAZSOCPROV" : "RAZSOCCLI");
        // Reads one column of the voucher header. The column name is joined into the statement's
        // text, so it must be a literal from this code, as in the two calls below.
        const auto cabecera = [&comprobante](const char *columna) {
            return leo(QStringLiteral("SELECT ") + QLatin1String(columna) +
                           QStringLiteral(" FROM ITCABEZA WHERE FECEMISION=? AND CODMOV=? AND "
                                          "NROCOMP=? AND LETRA=?"),
                       comprobante, columna);
        };
        // The slash closes each two-letter class, so "RE" is searched as "RE/" and matches a whole
        // entry. A class of two blanks gives "  /", which is in neither list, and so has no party.
        const bool cliente = QStringLiteral("FC/NC/ND/RE/RP/DR/FO/").contains(clase + u'/');
        const bool proveedor = QStringLiteral("FP/CP/DP/").contains(clase + u'/');
        if (cliente || proveedor) {
            // The header keeps the party's number in CLIENTE for suppliers as well; the class
            // decides which master table that number is looked up in.
            m.numero = cabecera("CLIENTE");
            m.parte = cliente ? QStringLiteral("C") : QStringLiteral("P");
            const QString nombre =
                leo(QStringLiteral("SELECT RAZONSOC FROM ") +
                        (cliente ? QStringLiteral("CLIENTES") : QStringLiteral("PROVEEDO")) +
                        QStringLiteral(" WHERE NUMERO=?"),
                    {m.numero}, "RAZONSOC");
            // If the party is no longer in its table, the name taken from the serial's record
            // stays.
            if (!nombre.isEmpty())
                m.nombre = nombre;
        } else if (clase == QLatin1String("VM") || clase == QLatin1String("VP")) {
            m.orden = cabecera("NROORDPRO");
        }
        return m;
    }

    // Handles one row of the query. Returning true lets the run go on, also for a row that is left
    // out; otherwise the result is that of writing the line.
    bool serie(const Recordset &rst)
    {
        const auto texto = [&rst](const char *c) { return rst.Texto(QLatin1String(c)).trimmed(); };
        const QString cm = texto("CODMOV");
        // The function text holds the description in its first 15 characters and the class in the
        // next two. Padding to 17 makes a shorter text yield blanks, so the class has two
        // characters in every case.
        const QString funcion = m_codigos.Funcion(cm);
        // A code no longer defined is taken as a stock slip's.
        const QString descripcion = funcion.left(15).trimmed();
        const QString clase =
            funcion.isEmpty() ? QStringLiteral("VM") : funcion.leftJustified(17).mid(15, 2);
        const QString numero = texto("NROSERIE");
        const QString articulo = texto("ARTICULO");
        QString descripcionArticulo = leo(
            QStringLiteral("SELECT DESCRIP FROM ARTICULO WHERE NUMERO=?"), {articulo}, "DESCRIP");
        if (descripcionArticulo.isEmpty())
            descripcionArticulo = QStringLiteral("* ARTICULO INEXISTENTE *");
        const std::optional<Movimiento> encontrado = movimiento(rst, clase, articulo, numero);
        // A serial whose item lies in a deposit not chosen is left out; one whose item is gone
        // stays.
        if (encontrado && !m_p.depositos.contains(encontrado->deposito))
            return true;
        // With the item gone, an empty Movimiento leaves its columns blank while the serial, the
        // article and the voucher are still printed.
        const Movimiento m = encontrado.value_or(Movimiento());
        const QDate emision = rst.Fields(QStringLiteral("FECEMISION")).toDate();
        const QString nroComp = texto("NROCOMP");
        const QString letra = texto("LETRA");

        // The order here is that of the titles in encabezado. The name is cut to 30 characters for
        // the cell, while the text line below gives it 24.
        const CeldaListado celdas[] = {
            Textual(fecha(emision)), Textual(cm),         Textual(descripcion),
            Textual(letra),          Textual(nroComp),    Textual(texto("ITEM")),
            Textual(numero),         Textual(articulo),   Textual(descripcionArticulo),
            Textual(m.es),           Textual(m.deposito), Textual(m.nombreDeposito),
            Textual(m.parte),        Textual(m.numero),   Textual(m.nombre.left(30).trimmed()),
            Textual(m.despacho),     Textual(m.partida),  Textual(m.orden)};
        for (int i = 0; i < kCeldasHistorial; ++i)
            Celda(i + 1, celdas[i]);
        // The three movable blocks take 35, 15 and 26 places, the last being 8 for the date, 2, 1
        // and 12 for code, letter and number, and 3 blanks between them. The headings in
        // encabezado are spaced to these figures, so a width changed here has to be changed there.
        const QString elArticulo = Ajustado(articulo + u' ' + descripcionArticulo, 35);
        const QString laSerie = Ajustado(numero, 15);
        const QString comprobante = emision.toString(QStringLiteral("dd/MM/yy")) + u' ' +
                                    Ajustado(cm, 2) + u' ' + Ajustado(letra, 1) + u' ' +
                                    Ajustado(nroComp, 12);
        // The line opens with the field it is sorted by. The three blocks and two blanks add up to
        // 78 places whatever their order, so the common tail added afterwards starts at the same
        // column.
        QString linea;
        if (porArticulo())
            linea = elArticulo + u' ' + comprobante + u' ' + laSerie;
        else if (porSerie())
            linea = laSerie + u' ' + comprobante + u' ' + elArticulo;
        else
            linea = comprobante + u' ' + laSerie + u' ' + elArticulo;
        linea += QStringLiteral("  ") + Ajustado(m.es, 1) + QStringLiteral("  ") +
                 Ajustado(m.deposito, 2) + QStringLiteral("  ") + Ajustado(m.parte, 1) +
                 QStringLiteral("  ") + Ajustado(m.numero, 8) + Ajustado(m.nombre, 24) + u' ' +
                 m.orden;
        return m_pag.renglon(linea);
    }

    // Writes the top of a page. The ranges appear on the first page alone, with the upper ends as
    // completed for the query and not as typed; the column headings are repeated on each call.
    void encabezado(bool primera)
    {
        if (primera) {
            ListadosArticulos::LineasRangos(
                m_pag, {{"Desde-Hasta Articulo   : ", m_p.desdeArticulo.trimmed(), m_hastaArticulo},
                        {"Desde-Hasta Nro. Serie : ", m_p.desdeSerie.trimmed(), m_hastaSerie},
                        {"Periodo: ", fecha(m_p.desde), fecha(m_p.hasta)}});
        }
        m_pag.linea(m_pag.raya());
        // The exchange clears the flag as it reads it, so the column titles enter the cells only
        // with the first heading of the run.
        if (std::exchange(m_titulos, false)) {
            const char *const titulos[] = {"Fecha Emision",
                                           "Codigo Movimiento",
                                           "Descripcion",
                                           "Letra",
                                           "Comprobante",
                                           "Item",
                                           "Numero de Serie",
                                           "Articulo",
                                           "Descripcion",
                                           "E/S",
                                           "Deposito",
                                           "Descripcion",
                                           "C/P",
                                           "Numero",
                                           "Razon Social",
                                           "Despacho",
                                           "Partida",
                                           "Orden Produccion"};
            for (int i = 0; i < kCeldasHistorial; ++i)
                Celda(i + 1, Textual(QLatin1String(titulos[i])));
        }
        QString columnas;
        // Each variant comes to 79 characters, one more than the blocks in serie. After the two
        // blanks that follow them, the entry or exit mark thus falls under the middle of "E/S".
        if (porArticulo())
            columnas = QStringLiteral("Articulo").leftJustified(35) +
                       QStringLiteral("  Fecha   CM Comprobante    Numero de Serie ");
        else if (porSerie())
            columnas = QStringLiteral("Numero de Serie  Fecha   CM Comprobante    ") +
                       QStringLiteral("Articulo").leftJustified(36);
        else
            columnas = QStringLiteral(" Fecha   CM Comprobante    Numero de Serie ") +
                       QStringLiteral("Articulo").leftJustified(36);
        m_pag.linea(columnas +
                    QStringLiteral("E/S DP C/P Numero  Razon Social            Ord.Prod."));
        // Emptied once the column line is out, so that the titles do not remain in the shared
        // cells for whatever is printed next.
        LineasListado::VacioCeldas();
        m_pag.linea(m_pag.raya());
    }

    const Pedido &m_p;
    // Must stay declared before m_hastaArticulo: members are initialised in declaration order, and
    // that one is computed from this length.
    const int m_largo;
    const QString m_hastaArticulo, m_hastaSerie;
    // Both lookups live as long as the run, so serie and movimiento use the same two objects for
    // all the rows.
    LineasListado::NombreTablas m_codigos;
    LineasListado::NombreTablas m_depositos;
    // True until the first heading has put the titles in the cells.
    bool m_titulos = true;
};

} // namespace

bool Imprimo(RegistroListado &r, const Pedido &p, const std::function<bool()> &cancelo)
{
    // The listing is local to the call, so its reference to the request ends with it. The result
    // is the one given by closing the pages.
    Listado listado(r, p);
    return listado.imprimo(cancelo);
}

} // namespace ListadoHistorialSerie
