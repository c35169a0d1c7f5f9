/*
 * Works out what to buy of each article and turns the result into listing lines, written
 * requisitions or both. Proceso drives it along one of two paths: a range of articles, whose
 * figures cifrasAlta gathers and Calculo judges, or a file, whose records already say what to
 * request. On both paths an article is listed first and only then handed to GeneracionAlta, which
 * groups consecutive items and writes each group in its own transaction. GeneracionAlta adds its
 * counts to the Resultado that Proceso returns, so the last group has to be written before those
 * counts are read. Stops and failures travel through one flag instead of early returns, because
 * the listing must still be ended and the user told.
 */
#include "AltaRequerimientos.h"

#include "ClsReqcabeza.h"
#include "ClsReqitems.h"
#include "Conexiones.h"
#include "ConsultaGestion.h"
#include "DatosGenerales.h"
#include "Dialogos.h"
#include "LineasDanadas.h"
#include "LineasListado.h"
#include "PaginasListado.h"
#include "Recordset.h"
#include "RegistroListado.h"
#include "RutinasBaseDatos.h"
#include "RutinasDorselNumeracion.h"
#include "RutinasDorselStock.h"
#include "RutinasGeneralesRedondeo.h"
#include "RutinasImpresionImportes.h"
#include "TablasFilas.h"
#include "Transaccion.h"
#include "clsConexion.h"

#include <QHash>
#include <QLocale>

#include <cmath>

namespace AltaRequerimientos {

namespace {

using LineasListado::Celda;
using LineasListado::Numerica;
using LineasListado::Textual;

const QString kArticuloInexistenteAlta = QStringLiteral("ARTICULO INEXISTENTE");

// Used on both sides of the comparison in Calculo, so that the projected stock and the minimum are
// rounded alike before they are compared.
double redondeoAlta(double v, int decimales)
{
    return RutinasGenerales::RedondeoDecimales(v, qint16(decimales));
}

// An article as the run reads it.
struct ArticuloAlta
{
    QString numero, descripcion, proveedor, presentacion;
    double minimo = 0, maximo = 0, lote = 0;
};

// Shared by the range query and the single-article query, each of which appends its own WHERE.
// leoArticuloAlta reads these columns by name, so the two change together.
const QString kColumnasAlta =
    QStringLiteral("SELECT NUMERO,DESCRIP,STKMINIMO,STKMAXIMO,LOTECOMPRA,PROVEEDOR,PRESCOMPRA "
                   "FROM ARTICULO");

// Reads the current row without testing for one, so the caller checks Eof() first. The codes are
// trimmed because they go on to serve as query values, as the tail of a table key and as keys of
// the lookups kept in memory.
ArticuloAlta leoArticuloAlta(const Recordset &rst)
{
    ArticuloAlta a;
    a.numero = rst.Texto(QStringLiteral("NUMERO")).trimmed();
    a.descripcion = rst.Texto(QStringLiteral("DESCRIP")).trimmed();
    a.proveedor = rst.Texto(QStringLiteral("PROVEEDOR")).trimmed();
    a.presentacion = rst.Texto(QStringLiteral("PRESCOMPRA")).trimmed();
    a.minimo = rst.Fields(QStringLiteral("STKMINIMO")).toDouble();
    a.maximo = rst.Fields(QStringLiteral("STKMAXIMO")).toDouble();
    a.lote = rst.Fields(QStringLiteral("LOTECOMPRA")).toDouble();
    return a;
}

// The units per package of a presentation: characters 21-28 of its row, "." before the
// decimals; 1 for a missing row or 0.
double unidadesPorBultoAlta(const QString &presentacion)
{
    // mid counts from 0, so 20 is the 21st character. A text of "   12.50" gives 12.5; one that is
    // no number converts to 0 and ends as 1, as do negative and infinite values, which leaves a
    // positive divisor for Bultos.
    const double v = RutinasPemrin::LeoFuncionTablas(QStringLiteral("SI011") + presentacion)
                         .mid(20, 8)
                         .trimmed()
                         .toDouble();
    return v > 0 && std::isfinite(v) ? v : 1;
}

// What approved supplier lines of the article's requisition items bring.
double requeridoAlta(const QString &articulo)
{
    // The join takes department, number and item together, since a requisition number only
    // identifies a requisition within its department. A query that fails counts as 0, like one
    // without rows.
    Recordset rst;
    if (!RutinasBaseDatos::AbroRecordsetGestion(
            rst,
            QStringLiteral("SELECT SUM(REQPROV.CANTIDAD) AS C FROM REQPROV INNER JOIN REQITEMS ON "
                           "REQITEMS.DEPARTAMENTO=REQPROV.DEPARTAMENTO AND "
                           "REQITEMS.NUMERO=REQPROV.NUMERO AND REQITEMS.ITEM=REQPROV.ITEM WHERE "
                           "REQITEMS.ARTICULO=? AND REQPROV.ESTADO='A'"),
            {articulo}) ||
        rst.Eof())
        return 0;
    return rst.Fields(QStringLiteral("C")).toDouble();
}

// Fills only the figures that come from the database and leaves the projection and the quantities
// at 0, for Calculo or the file's record to set. The two dates of the order limit the purchases
// pending and the customer orders; production has no such limit. Each call runs several queries,
// which is why the file path keeps the results by article.
Cifras cifrasAlta(const ArticuloAlta &a, const Pedido &p, int decimales)
{
    Cifras c;
    c.stock = RutinasDorsel::SumoStockArticulo(a.numero, {}, {}, {}).unidades;
    c.pendiente = RutinasDorsel::SumoPendienteCompras(a.numero, {}, p.pendiente).unidades;
    c.requerido = redondeoAlta(requeridoAlta(a.numero), decimales);
    c.comprometido = RutinasDorsel::SumoPendientePedidos(a.numero, {}, p.comprometido).unidades;
    c.reservado = RutinasDorsel::SumoPendienteProduccion(a.numero, {}).unidades;
    c.minimo = redondeoAlta(a.minimo, decimales);
    c.maximo = redondeoAlta(a.maximo, decimales);
    c.lote = redondeoAlta(a.lote, decimales);
    c.porBulto = unidadesPorBultoAlta(a.presentacion);
    return c;
}

QString nueveAlta(double v)
{
    return RutinasImpresion::FormateoImporte(DatosGenerales.DecimalCantidades, v, 9, -1);
}

// The listing of what the run computes: one line per article listed.
class ListadoAlta final
{
public:
    // The header callback holds `this`, so the object must stay where it was built: Proceso
    // emplaces it in its optional and does not move it afterwards.
    ListadoAlta(RegistroListado &r, bool porArchivo)
        : m_pag(r,
                QStringLiteral("Listado de Alta de Requerimientos ") +
                    (porArchivo ? QStringLiteral("Según Archivo ASCII")
                                : QStringLiteral("Según Control Stock")),
                [this](bool) { encabezado(); })
    {
        // The cells are shared state outside this class. Index 0 is left unused, and the lines
        // fill 1 to 18.
        CeldasListado.assign(21, CeldaListado());
    }

    // Returns false when there is no room for the line or the line is not taken, and Proceso then
    // stops the run. Room is asked for before a cell is set, because the header uses and empties
    // the same shared cells and would wipe those of the article.
    bool linea(const QString &articulo, const QString &descripcion, const Cifras &c,
               const QString &proveedor, const QString &departamento)
    {
        if (!m_pag.lugar())
            return false;
        const int d = DatosGenerales.DecimalCantidades;
        Celda(1, Textual(articulo));
        Celda(2, Textual(descripcion));
        // The order must follow the titles in encabezado: the first figure lands in cell 3,
        // "Stock", and the twelfth in cell 14, "Cantidad A Requerir s/Lote".
        const double cifras[] = {c.stock,     c.pendiente, c.requerido,  c.comprometido,
                                 c.reservado, c.minimo,    c.maximo,     c.lote,
                                 c.bultos,    c.cantidad,  c.bultosLote, c.cantidadLote};
        for (int i = 0; i < 12; ++i)
            Celda(3 + i, Numerica(cifras[i], d));
        Celda(15, Textual(proveedor));
        Celda(16, Textual(razonSocial(proveedor)));
        Celda(17, Textual(departamento));
        Celda(18, Textual(m_departamentos
                              .Nombre(departamento, 30, QStringLiteral("DEPARTAMENTO INEXISTENTE"))
                              .left(30)
                              .trimmed()));
        // The text is cut or padded to match the 131-character rules: 33 for the article and a
        // space, seven figures of 9 with a space each, and three of 9 run together, so 34 + 70 +
        // 27 = 131. Packages, supplier and department appear in the cells only.
        QString texto = QString(articulo + QLatin1Char(' ') + descripcion)
                            .leftJustified(33, QLatin1Char(' '), true) +
                        QLatin1Char(' ');
        for (double v :
             {c.stock, c.pendiente, c.requerido, c.comprometido, c.reservado, c.minimo, c.maximo})
            texto += nueveAlta(v) + QLatin1Char(' ');
        texto += nueveAlta(c.lote) + nueveAlta(c.cantidad) + nueveAlta(c.cantidadLote);
        // The cells go with this line, so they are emptied only after it, and its result is kept
        // meanwhile. Left filled, they would go out again with the next line.
        const bool bien = m_pag.linea(texto);
        LineasListado::VacioCeldas();
        return bien;
    }
    bool impreso() const { return m_pag.impreso(); }

private:
    // The page's own lines carry no cells but the titles, on the first page.
    void encabezado()
    {
        if (m_titulos) {
            m_titulos = false;
            const char *const titulos[] = {"Articulo",
                                           "Descripcion",
                                           "Stock",
                                           "Pendiente",
                                           "Requerido",
                                           "Comptido",
                                           "Reservado",
                                           "Minimo",
                                           "Maximo",
                                           "Lote de Compra",
                                           "Bultos A Requerir",
                                           "Cantidad A Requerir",
                                           "Bultos A Requerir s/Lote",
                                           "Cantidad A Requerir s/Lote",
                                           "Proveedor",
                                           "Razon Social",
                                           "Departamento",
                                           "Descripcion"};
            for (int i = 0; i < 18; ++i)
                Celda(1 + i, QString::fromLatin1(titulos[i]));
        }
        // On the first page this rule carries the titles just put in the cells. They are emptied
        // right after it, so that the caption line and the second rule go out without them.
        linea131();
        LineasListado::VacioCeldas();
        m_pag.linea(QStringLiteral(
            "Articulo                              Stock Pendiente Requerido  Comptido "
            "Reservado    Minimo    Maximo Lote Cpra Requerir   S/Lote"));
        linea131();
    }
    void linea131() { m_pag.linea(QString(131, QLatin1Char('-'))); }
    // Asks the database once per supplier and keeps the answer, including the text for a supplier
    // that is not found, so a supplier repeated over many lines costs one query.
    QString razonSocial(const QString &proveedor)
    {
        auto it = m_proveedores.find(proveedor);
        if (it == m_proveedores.end()) {
            Recordset rst;
            QString nombre = QStringLiteral("**** PROVEEDOR INEXISTENTE ***");
            if (RutinasBaseDatos::AbroRecordsetGestion(
                    rst, QStringLiteral("SELECT RAZONSOC FROM PROVEEDO WHERE NUMERO=?"),
                    {proveedor}) &&
                !rst.Eof())
                nombre = rst.Texto(QStringLiteral("RAZONSOC")).trimmed();
            it = m_proveedores.insert(proveedor, nombre);
        }
        return *it;
    }

    PaginasListado m_pag;
    LineasListado::NombreTablas m_departamentos{QStringLiteral("SI781")};
    QHash<QString, QString> m_proveedores;
    bool m_titulos = true;
};

// An item to be written.
struct ItemAlta
{
    QString departamento, articulo, presentacion, proveedor, comprador, solicitante;
    // By stock control these are the figures after the purchase lot; from a file they are the
    // record's own.
    double bultos = 0, cantidad = 0;
    QDate vencimiento;
};

// The requisitions being written: the items of one gathered until it holds 99 or the
// department changes, then written with its header in one transaction.
class GeneracionAlta final
{
public:
    // Keeps a reference to the result, which must outlive this object. Nothing is written on
    // destruction, so whoever adds items must call grabo() at the end.
    GeneracionAlta(QString sector, Resultado &resultado)
        : m_sector(std::move(sector)), m_res(resultado)
    {
    }
    // The group is closed before the new item is added, so the item that does not fit opens the
    // next one: 100 items of one department make requisitions of 99 and 1. Only neighbours are
    // grouped, so departments A, A, B, A make three requisitions.
    void agrego(ItemAlta item)
    {
        if (!m_items.empty() && (m_items.size() >= std::size_t(kItemsPorRequerimiento) ||
                                 m_items.front().departamento != item.departamento))
            grabo();
        m_items.push_back(std::move(item));
    }
    // Writes the gathered items and empties the group whether or not that worked, so a failed
    // group is not tried again and the run goes on with the next. A failure counts every item of
    // the group as rejected: 40 items add 40. The user sees a message only when taking the number
    // gave a reason.
    void grabo()
    {
        if (m_items.empty())
            return;
        QString motivo;
        QString numero;
        if (grabado(numero, motivo)) {
            ++m_res.requerimientos;
            m_res.numeros << m_items.front().departamento + QLatin1Char('-') + numero;
        } else {
            m_res.rechazados += int(m_items.size());
            if (!motivo.isEmpty())
                Dialogos::MsgBox(motivo, Dialogos::Icono::Critico, kTitulo);
        }
        m_items.clear();
    }

private:
    // Writes the header and then its items. Any return before the commit leaves the transaction
    // unconfirmed, so no header stays without its items. `numero` counts only when the answer is
    // true, and `motivo` is filled by the number routine alone.
    bool grabado(QString &numero, QString &motivo)
    {
        clsConexion &cn = Gestion();
        const QString departamento = m_items.front().departamento;
        // A requisition needs its department: it is half of its key.
        if (departamento.isEmpty())
            return false;
        Transaccion t(cn);
        if (!t.Iniciada())
            return false;
        ClsReqcabeza cabeza;
        cabeza.setConexionActiva(cn);
        // The number is taken inside the requisition's transaction: one that fails gives it
        // back with the rest.
        do {
            // The key is the prefix plus the branch, padded or cut to four characters. Key and
            // slot are declared inside the loop because the call receives them as variables, so
            // each attempt starts from the same values.
            QString clave =
                QStringLiteral("SI091RQ") + DatosGenerales.Sucursal.leftJustified(4, u' ', true);
            int casilla = 1;
            numero = RutinasDorsel::ObtengoProximoNumero(clave, casilla, 1, &motivo);
            // The counter's key names the branch and not the department, so a number may already
            // be in use in this department; the loop then takes the next one. An empty number
            // means that none could be taken, and ends the attempt.
            if (numero.isEmpty())
                return false;
        } while (cabeza.Existe(departamento, numero));
        cabeza.setDepartamento(departamento);
        cabeza.setNUMERO(numero);
        cabeza.setFECEMISION(QDate::currentDate());
        cabeza.setREQAPROB2(QStringLiteral("S"));
        if (!cabeza.Grabar(QStringLiteral("I")))
            return false;
        int n = 0;
        for (const ItemAlta &i : m_items) {
            ClsReqitems item;
            item.setConexionActiva(cn);
            item.setDepartamento(departamento);
            item.setNUMERO(numero);
            // Items are numbered from 1 in two digits, "01" to "99". The limit
            // kItemsPorRequerimiento keeps them at that width, since an item 100 would take three.
            item.setITEM(QString::number(++n).rightJustified(2, u'0'));
            item.setArticulo(i.articulo);
            item.setPRESENT(i.presentacion);
            item.setBULTOS(i.bultos);
            item.setCantidad(i.cantidad);
            item.setFECVENC(i.vencimiento);
            item.setProveedor(i.proveedor);
            item.setSector(m_sector);
            item.setCOMPRADOR(i.comprador);
            item.setSolicitante(i.solicitante);
            if (!item.Grabar(QStringLiteral("I")))
                return false;
        }
        // The answer is that of the commit itself, so a requisition whose commit fails is counted
        // as rejected and its number is not reported.
        return t.commit();
    }

    QString m_sector;
    Resultado &m_res;
    std::vector<ItemAlta> m_items;
};

// No is the default answer, so that confirming the dialog without reading it lets the run
// continue.
bool confirmoCancelacionAlta()
{
    return Dialogos::MsgBox(QStringLiteral("Está seguro que desea cancelar el proceso ?."),
                            Dialogos::Icono::Pregunta, kTitulo, Dialogos::Botones::SiNo,
                            Dialogos::Respuesta::No) == Dialogos::Respuesta::Si;
}

// The structure is read first for its effect on LongitudNiveles, which is used right after. A
// length that is not positive gives way to 20, so the upper end of the range can still be padded.
int longitudArticuloAlta()
{
    RutinasSarvel::LeoEstructuraNiveles(DatosGenerales.EstructuraArticulos);
    return LongitudNiveles > 0 ? LongitudNiveles : 20;
}

} // namespace

// Packages are not brought to a whole number: 30 units at 12 per package give 2.5. A package size
// of 0 or less counts as 1, which avoids the division by zero.
double Bultos(double cantidad, double porBulto, int decimales)
{
    return redondeoAlta(cantidad / (porBulto > 0 ? porBulto : 1), decimales);
}

// With stock 10, committed 4, reserved 3, pending 2 and nothing requested, the projection is 5.
// Against a minimum of 8 and a maximum of 30 the quantity is 25; with a lot of 12 it takes 3 lots,
// 36 units, which at 6 per package are 6 packages.
bool Calculo(Cifras &c, bool bajoCero, int decimales)
{
    c.proyectado =
        redondeoAlta(c.stock - c.comprometido - c.reservado + c.pendiente + c.requerido, decimales);
    // The limits differ at equality: a projection of exactly 0 is requested under `bajoCero`,
    // while one equal to the minimum is not requested under the other condition. On false only
    // `proyectado` has been set.
    if (bajoCero ? c.proyectado > 0 : c.proyectado >= c.minimo)
        return false;
    c.cantidad = redondeoAlta(c.maximo - c.proyectado, decimales);
    c.bultos = Bultos(c.cantidad, c.porBulto, decimales);
    if (c.lote > 0) {
        // The smallest multiple of the lot not below the quantity; the tolerance keeps a
        // quantity that is already a multiple from taking one lot more.
        const double lotes = std::ceil(c.cantidad / c.lote - 1e-9);
        // A maximum below the projection gives a negative number of lots, which is held at 0: a
        // quantity of -30 with lots of 12 would otherwise give -2 lots.
        c.cantidadLote = redondeoAlta(std::max(lotes, 0.0) * c.lote, decimales);
        c.bultosLote = Bultos(c.cantidadLote, c.porBulto, decimales);
    } else {
        // Without a lot the figures after it repeat those before it, so the caller can write the
        // "Lote" pair in both cases.
        c.cantidadLote = c.cantidad;
        c.bultosLote = c.bultos;
    }
    return true;
}

// The title row of a workbook is read here and dropped, so Siguiente starts at the data. A sheet
// without even that row still opens, as its read fails with no error text, and then yields no
// records.
bool ArchivoAlta::Abro(const QString &ruta, QString &error)
{
    if (!m_filas.Abro(ruta, error))
        return false;
    QList<QVariant> titulos;
    return !m_filas.EsLibro() || m_filas.Siguiente(titulos, error) || error.isEmpty();
}

// Only blank sheet rows are skipped. A line of text is handed over even when it has no fields, so
// that the caller can ask Rechazo() about it and report its line.
bool ArchivoAlta::Siguiente(QList<QVariant> &campos, QString &error)
{
    while (m_filas.Siguiente(campos, error)) {
        // A row of a sheet with nothing in it is no record.
        if (!m_filas.EsLibro() ||
            std::any_of(campos.cbegin(), campos.cend(), [](const QVariant &v) {
                return v.isValid() && !v.toString().trimmed().isEmpty();
            }))
            return true;
    }
    return false;
}

// Both paths end at the same closing steps, reached on success, cancellation or failure alike:
// write the last group, set `terminado`, end the listing, tell the user.
Resultado Proceso(const Pedido &p, RegistroListado *listado, const Avance &avance)
{
    const int dec = DatosGenerales.DecimalCantidades;
    Resultado res;
    std::optional<ListadoAlta> lista;
    if (listado != nullptr)
        lista.emplace(*listado, p.porArchivo);
    GeneracionAlta generacion(p.sector.trimmed(), res);
    bool interrumpido = false;
    // Asked before an article or record is handled, so a stop does not fall in the middle of one.
    // The confirmation appears only once a cancel was requested, and answering No carries on.
    const auto sigo = [&avance] {
        return !(avance.cancelacionPedida && avance.cancelacionPedida() &&
                 confirmoCancelacionAlta());
    };
    // Without a listing this answers true and the run only generates. When a line cannot be listed
    // the callers leave their loop before gathering the item, so nothing is requested that the
    // listing failed to show.
    const auto listo = [&](const QString &articulo, const QString &descripcion, const Cifras &c,
                           const QString &proveedor, const QString &departamento) {
        if (lista && !lista->linea(articulo, descripcion, c, proveedor, departamento))
            interrumpido = true;
        return !interrumpido;
    };
    // The order's due date fills in for an empty one. The department is trimmed here because
    // GeneracionAlta compares departments exactly, and stray blanks would split a group.
    const auto item = [&p](const ArticuloAlta &a, const QString &departamento, double bultos,
                           double cantidad, const QString &vencimiento, const QString &proveedor,
                           const QString &comprador, const QString &solicitante) {
        return ItemAlta{
            departamento.trimmed(),
            a.numero,
            a.presentacion,
            proveedor,
            comprador,
            solicitante,
            bultos,
            cantidad,
            RegistroAltaRequerimiento::Fecha(vencimiento.isEmpty() ? p.vencimiento : vencimiento)};
    };

    if (!p.porArchivo) {
        // The upper code is filled with "z" up to the article length, so that longer codes
        // beginning with it fall in the range: with length 6, "AB" becomes "ABzzzz" and an empty
        // end becomes "zzzzzz".
        const int n = longitudArticuloAlta();
        QVariantList valores;
        QString w = RutinasBaseDatos::ArmoRangoWhere(
            QStringLiteral("NUMERO"), p.desde.trimmed(),
            QString(p.hasta.trimmed() + QString(n, u'z')).left(n), {}, valores);
        // The range text brings its own WHERE when it has a condition, so the stock-kept filter is
        // joined with AND, or opens the clause when the range is empty.
        w += (w.isEmpty() ? QStringLiteral(" WHERE ") : QStringLiteral(" AND ")) +
             QStringLiteral("INVENTARIO='S'");
        Recordset rst;
        RutinasBaseDatos::AbroRecordsetGestion(
            rst, kColumnasAlta + w + QStringLiteral(" ORDER BY NUMERO"), valores);
        for (; rst.Abierto() && !rst.Eof(); rst.MoveNext()) {
            if (!sigo()) {
                interrumpido = true;
                break;
            }
            const ArticuloAlta a = leoArticuloAlta(rst);
            if (avance.articulo)
                avance.articulo(a.numero);
            Cifras c = cifrasAlta(a, p, dec);
            // An article that needs nothing is neither listed nor requested, and the run goes on
            // with the next.
            if (!Calculo(c, p.bajoCero, dec))
                continue;
            if (!listo(a.numero, a.descripcion, c, a.proveedor, p.departamento))
                break;
            // The quantities written are those after the lot. The empty due date makes `item` use
            // the one of the order.
            if (p.generar)
                generacion.agrego(item(a, p.departamento, c.bultosLote, c.cantidadLote, {},
                                       a.proveedor, QStringLiteral("GENERICO"), {}));
        }
    } else {
        // One locale serves both the check and the later reading, so a number accepted in the
        // first pass is read the same way in the second.
        const QLocale numeros;
        QHash<QString, Cifras> cifrasLeidas;
        QString error;
        // The whole file is read before the first record is used.
        {
            // This reader lives only inside the block, so it is gone before the file is opened
            // again for the second pass.
            ArchivoAlta revision;
            if (!revision.Abro(p.archivo, error)) {
                Dialogos::MsgBox(error, Dialogos::Icono::Exclamacion, kTitulo);
                interrumpido = true;
            }
            LineasDanadas danadas;
            for (QList<QVariant> campos; !interrumpido && revision.Siguiente(campos, error);) {
                if (!sigo()) {
                    interrumpido = true;
                    break;
                }
                // A line that could not be split has no fields to examine, so its own reason comes
                // first and Defecto is asked only when there is none.
                QString defecto = revision.Rechazo();
                if (defecto.isEmpty())
                    defecto = RegistroAltaRequerimiento::Defecto(campos, !revision.EsLibro(),
                                                                 p.departamento, numeros);
                if (!defecto.isEmpty())
                    danadas.Anoto(revision.Linea(), defecto);
            }
            // A read error is shown instead of the damaged lines, whose list would be incomplete
            // after a reading cut short. A failed opening has already set the flag, so it is not
            // reported twice.
            if (!interrumpido && (!error.isEmpty() || danadas.Hay())) {
                Dialogos::MsgBox(error.isEmpty() ? danadas.Texto(p.archivo) : error,
                                 Dialogos::Icono::Critico, kTitulo);
                interrumpido = true;
            }
        }
        ArchivoAlta archivo;
        if (!interrumpido && !archivo.Abro(p.archivo, error)) {
            Dialogos::MsgBox(error, Dialogos::Icono::Exclamacion, kTitulo);
            interrumpido = true;
        }
        while (!interrumpido) {
            if (!sigo()) {
                interrumpido = true;
                break;
            }
            QList<QVariant> campos;
            if (!archivo.Siguiente(campos, error)) {
                // A file that stops reading partway ends the run there.
                if (!error.isEmpty()) {
                    Dialogos::MsgBox(error, Dialogos::Icono::Exclamacion, kTitulo);
                    interrumpido = true;
                }
                break;
            }
            const RegistroAltaRequerimiento::Registro r =
                RegistroAltaRequerimiento::Leo(campos, p.departamento, p.vencimiento, numeros);
            if (avance.articulo)
                avance.articulo(r.articulo);
            Recordset rst;
            // An empty code is not looked up, and a query that fails is treated like an article
            // that does not exist.
            const bool existe =
                !r.articulo.isEmpty() &&
                RutinasBaseDatos::AbroRecordsetGestion(
                    rst, kColumnasAlta + QStringLiteral(" WHERE NUMERO=?"), {r.articulo}) &&
                !rst.Eof();
            Cifras c;
            if (!existe) {
                // The record is still listed, with its own quantities and the other figures at
                // their defaults, so the user sees what was left out. It counts as rejected only
                // when requisitions are being generated.
                c.cantidad = c.cantidadLote = r.cantidad;
                c.bultos = c.bultosLote = r.bultos;
                if (!listo(r.articulo, kArticuloInexistenteAlta, c, r.proveedor, r.departamento))
                    break;
                if (p.generar)
                    ++res.rechazados;
                continue;
            }
            const ArticuloAlta a = leoArticuloAlta(rst);
            // The article's figures are listed; the file says what to request, before the lot
            // and after it alike.
            // A file may ask for one article many times: its figures, which the run does not
            // change (it writes items without supplier lines), are read once. Read again, the
            // requested figure would scan every item the run already wrote for it.
            auto leidas = cifrasLeidas.constFind(a.numero);
            if (leidas == cifrasLeidas.cend())
                leidas = cifrasLeidas.insert(a.numero, cifrasAlta(a, p, dec));
            // A copy, because the quantities of this record are set on it next and must not stay
            // in the figures kept for later records of the same article.
            c = *leidas;
            // Calculo is not called on this path, so minimum, maximum and lot are listed but do
            // not change what is requested.
            c.cantidad = c.cantidadLote = r.cantidad;
            c.bultos = c.bultosLote = r.bultos;
            // A supplier given in the record wins over the article's own, both in the listing and
            // in the item written.
            const QString proveedor = r.proveedor.isEmpty() ? a.proveedor : r.proveedor;
            if (!listo(a.numero, a.descripcion, c, proveedor, r.departamento))
                break;
            if (p.generar)
                generacion.agrego(item(a, r.departamento, r.bultos, r.cantidad, r.vencimiento,
                                       proveedor, r.comprador, r.solicitante));
        }
    }
    // What was gathered before an interruption is written too, as the run had asked for it.
    generacion.grabo();
    // Only a stop of the run clears this. A requisition that failed leaves it true and shows in
    // `rechazados` alone.
    res.terminado = !interrumpido;
    // A listing that reached the last page asked for ends the run, and is given up as one
    // interrupted.
    if (lista)
        PaginasListado::Termino(*listado, lista->impreso() && res.terminado);
    if (p.generar) {
        // The counts are final only after the last grabo(): with 100 items of one department and
        // the second requisition failing, they read 1 written and 1 rejected.
        const QString cuentas =
            QStringLiteral("\n\nRequerimientos grabados: ") + QString::number(res.requerimientos) +
            QStringLiteral("\nItems rechazados: ") + QString::number(res.rechazados);
        Dialogos::MsgBox((res.terminado ? QStringLiteral("Proceso Terminado")
                                        : QStringLiteral("Proceso Interrumpido")) +
                             cuentas,
                         Dialogos::Icono::Exclamacion, kTitulo);
    }
    return res;
}

} // namespace AltaRequerimientos
