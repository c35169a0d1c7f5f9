/*
 * Loads a product's composition rows, shows them as a fixed-size item table, checks and sorts that
 * table, saves it, and lists compositions level by level. LeoComposicion's rows feed ItemsDe for
 * display and later Grabo, which deletes them by their loaded values and inserts the new ones
 * through InsertoFilas, so a change made elsewhere in between stops the save instead of being
 * overwritten. Estructura is a separate read path that walks COMPOSIC recursively through
 * cargoNiveles. Nothing is remembered between calls: the caller holds both the items and the
 * loaded rows.
 */
#include "Composiciones.h"

#include "Auditoria.h"
#include "ClsComposic.h"
#include "Conexiones.h"
#include "DatosGenerales.h"
#include "Dialogos.h"
#include "NumerosYParametros.h"
#include "Recordset.h"
#include "RegistroBase.h"
#include "RutinasBaseDatos.h"
#include "RutinasGeneralesNumeros.h"

#include <algorithm>

namespace Composiciones {

namespace {

const QString kTituloControl = QStringLiteral("Composiciones");

// The installation that keeps a composition's items in the order they were entered and
// accepts a raw material twice.
bool enOrdenDeCarga()
{
    // OrdenoItems and ControloMPDuplicada both ask here, so the sorting and the duplicate check
    // are switched off together.
    return DatosGenerales.NMOD == QLatin1String("BROX");
}

// The count AbroRecordset returns is dropped; callers recognise an empty result by Eof().
Recordset abro(const QString &sentencia, const QVariantList &valores, clsConexion &cn)
{
    Recordset rst;
    RutinasBaseDatos::AbroRecordset(rst, sentencia, valores, cn.TipoDeCursor, cn.UbicacionCursor,
                                    cn);
    return rst;
}

// Takes away one row as it was loaded: false, the save told, when the database no longer holds
// it so.
bool quitoComoSeCargo(const QString &producto, const Fila &f, clsConexion &cn,
                      const QString &titulo)
{
    using C = RegistroBase::Columna;
    using T = RegistroBase::Tipo;
    // Parameters are bound by position: the product comes first, and each ComoSeLeyo call below
    // must stay in the order its text is appended.
    QVariantList valores{RutinasBaseDatos::ValorTexto(producto)};
    QString sentencia =
        cn.DeleteFrom + QStringLiteral(" COMPOSIC WHERE PRODUCTO = ? AND ") +
        RegistroBase::ComoSeLeyo(C{.nombre = QStringLiteral("SECUENCIA")}, f.secuencia, valores);
    sentencia += QStringLiteral(" AND ") +
                 RegistroBase::ComoSeLeyo(C{.nombre = QStringLiteral("UNIDADES"), .tipo = T::Doble},
                                          f.unidades, valores);
    sentencia +=
        QStringLiteral(" AND ") +
        RegistroBase::ComoSeLeyo(C{.nombre = QStringLiteral("MATPRIMA")}, f.materiaPrima, valores);
    sentencia += QStringLiteral(" AND ") +
                 RegistroBase::ComoSeLeyo(C{.nombre = QStringLiteral("CANTIDAD"), .tipo = T::Doble},
                                          f.cantidad, valores);
    sentencia +=
        QStringLiteral(" AND ") +
        RegistroBase::ComoSeLeyo(C{.nombre = QStringLiteral("SUSTITUTO")}, f.sustituto, valores);
    qint32 afectados = 0;
    if (!RutinasBaseDatos::EjecutoContando(sentencia, valores, cn, titulo, afectados))
        return false;
    // 0 rows means the row was changed or deleted since it was loaded; more than 1 means its
    // values no longer single out one row. Both count as a foreign change, while a statement that
    // failed has already returned above without this notice.
    if (afectados == 1)
        return true;
    GrabacionRegistro::AvisoCambioAjeno(cn, titulo, sentencia);
    return false;
}

bool quitoCargadas(const QString &producto, const std::vector<Fila> &cargadas, clsConexion &cn,
                   const QString &titulo)
{
    for (const Fila &f : cargadas)
        if (!quitoComoSeCargo(producto, f, cn, titulo))
            return false;
    // A row added meanwhile, or a composition created meanwhile for a new product.
    const QString quedan = QStringLiteral("SELECT PRODUCTO FROM COMPOSIC WHERE PRODUCTO = ?");
    Recordset rst = abro(quedan, {RutinasBaseDatos::ValorTexto(producto)}, cn);
    // With two rows loaded and a third added meanwhile, both deletes succeed and the third is
    // found here. For a new product nothing was loaded, so this check alone decides.
    if (rst.Eof())
        return true;
    GrabacionRegistro::AvisoCambioAjeno(cn, titulo, quedan);
    return false;
}

bool insertoItems(const QString &producto, double unidades, const std::vector<Item> &items,
                  clsConexion &cn)
{
    // The sequence stays blank because InsertoFilas numbers the rows itself. The units belong to
    // the whole composition but are stored on every row, and the quantity goes back from the
    // user's text to a number here.
    std::vector<Fila> filas;
    for (const Item &it : items)
        if (!it.vacio())
            filas.push_back({{},
                             unidades,
                             it.materiaPrima.trimmed(),
                             RutinasGenerales::ConviertoNumero(it.cantidad),
                             it.sustituto.trimmed()});
    return InsertoFilas(producto, filas, cn);
}

// One composition row joined with its article. leoNivel fills it by position, so the order of the
// fields matters.
struct FilaNivel
{
    QString materiaPrima;
    double cantidad = 0;
    QString sustituto;
    QString descripcion;
    bool conComposicion = false;
};

// Reads the whole level into memory before returning, so cargoNiveles holds no recordset of its
// own level open while it recurses. The LEFT JOIN keeps raw materials that have no article; those,
// and articles with a blank description, get kDescripcionComposicion. CANTSUB counts the rows
// stored under the raw material as a product, and anything above 0 makes it a composition.
std::vector<FilaNivel> leoNivel(const QString &producto, clsConexion &cn)
{
    Recordset rst = abro(
        QStringLiteral("SELECT COMPOSIC.MATPRIMA, COMPOSIC.CANTIDAD, COMPOSIC.SUSTITUTO, "
                       "ARTICULO.DESCRIP, (SELECT COUNT(*) FROM COMPOSIC CSUB WHERE "
                       "CSUB.PRODUCTO = COMPOSIC.MATPRIMA) AS CANTSUB FROM COMPOSIC LEFT JOIN "
                       "ARTICULO ON COMPOSIC.MATPRIMA = ARTICULO.NUMERO WHERE COMPOSIC.PRODUCTO "
                       "= ? ORDER BY COMPOSIC.SECUENCIA"),
        {RutinasBaseDatos::ValorTexto(producto.trimmed())}, cn);
    std::vector<FilaNivel> filas;
    for (; !rst.Eof(); rst.MoveNext()) {
        const QString descripcion = rst.Texto(QStringLiteral("DESCRIP")).trimmed();
        filas.push_back({rst.Texto(QStringLiteral("MATPRIMA")).trimmed(),
                         rst.Fields(QStringLiteral("CANTIDAD")).toDouble(),
                         rst.Texto(QStringLiteral("SUSTITUTO")).trimmed(),
                         descripcion.isEmpty() ? kDescripcionComposicion : descripcion,
                         rst.Fields(QStringLiteral("CANTSUB")).toInt() > 0});
    }
    return filas;
}

// The rows under one product; `camino` holds the codes that led here, the product among them.
void cargoNiveles(const QString &producto, int nivel, QStringList &camino, clsConexion &cn,
                  std::vector<FilaEstructura> &filas)
{
    for (const FilaNivel &f : leoNivel(producto, cn)) {
        FilaEstructura e;
        e.nivel = ArmoNivel(nivel);
        // Level 1 gets no dots, level 2 gets two and level 3 gets 2 * (3 - 1) = 4.
        e.materiaPrima = QString(2 * (nivel - 1), QLatin1Char('.')) + f.materiaPrima;
        e.descripcion = f.descripcion;
        e.sustituto = f.sustituto;
        e.cantidad = f.cantidad;
        e.negrita = f.conComposicion;
        e.profundidad = nivel;
        // A composition that reaches itself again would be walked without end.
        const bool ciclo = f.conComposicion && camino.contains(f.materiaPrima);
        // If A contains B and B contains A, the walk under A meets A again at level 2 while the
        // path holds A and B. That row reads "..A (ciclo)" and is not descended into.
        if (ciclo)
            e.materiaPrima += kMarcaCiclo;
        filas.push_back(e);
        if (f.conComposicion && !ciclo) {
            // The path is shared by the whole recursion, so the code is taken off once its branch
            // is done. Left there, a composition used in two separate branches would be marked as
            // a cycle the second time.
            camino << f.materiaPrima;
            cargoNiveles(f.materiaPrima, nivel + 1, camino, cn, filas);
            camino.removeLast();
        }
    }
}

} // namespace

// The number follows `nivel` - 1 dots and is filled up to 10 characters: level 3 is 2 dots, "3"
// and 11 - 3 - 1 = 7 dots. At level 10 the filler would be 11 - 10 - 2 = -1, so qMax holds it at 0
// and the label comes out 11 characters long.
QString ArmoNivel(int nivel)
{
    if (nivel > 10)
        return QStringLiteral("Mas de 10..");
    if (nivel == 0)
        return QString(10, QLatin1Char('.'));
    const QString numero = QString::number(nivel);
    return QString(nivel - 1, QLatin1Char('.')) + numero +
           QString(qMax(0, 11 - nivel - numero.size()), QLatin1Char('.'));
}

QString LeoDescripcion(const QString &codigo, clsConexion &cn, bool *encontrado)
{
    // Every return goes through here, so `encontrado` is set on each path when the caller gave
    // one.
    const auto respondo = [encontrado](bool hay, const QString &texto) {
        if (encontrado != nullptr)
            *encontrado = hay;
        return texto;
    };
    if (codigo.trimmed().isEmpty())
        return respondo(true, {});
    Recordset rst = abro(QStringLiteral("SELECT DESCRIP FROM ARTICULO WHERE NUMERO = ?"),
                         {RutinasBaseDatos::ValorTexto(codigo.trimmed())}, cn);
    // Only a missing article gets the substitute text. An article with a blank description is
    // found with empty text, unlike in leoNivel, which replaces the blank.
    if (rst.Eof())
        return respondo(false, kDescripcionComposicion);
    return respondo(true, rst.Texto(QStringLiteral("DESCRIP")).trimmed());
}

// A blank code is accepted, because LeoDescripcion reports it as found; a caller that needs a code
// must test for blank itself. COMPOSIC is consulted only when there is no article.
bool ArticuloOComposicion(const QString &codigo, clsConexion &cn, QString *descripcion)
{
    bool articulo = false;
    const QString texto = LeoDescripcion(codigo, cn, &articulo);
    if (descripcion != nullptr)
        *descripcion = texto;
    ClsComposic c;
    c.setConexionActiva(cn);
    return articulo || c.Existe(codigo.trimmed());
}

// Pass the result to Grabo unmodified as `cargadas`: each field is matched against the database
// when the rows are taken away.
std::vector<Fila> LeoComposicion(const QString &producto, clsConexion &cn)
{
    Recordset rst = abro(QStringLiteral("SELECT SECUENCIA, UNIDADES, MATPRIMA, CANTIDAD, "
                                        "SUSTITUTO FROM COMPOSIC WHERE PRODUCTO = ? ORDER BY "
                                        "SECUENCIA"),
                         {RutinasBaseDatos::ValorTexto(producto.trimmed())}, cn);
    std::vector<Fila> filas;
    for (; !rst.Eof(); rst.MoveNext())
        filas.push_back({rst.Texto(QStringLiteral("SECUENCIA")).trimmed(),
                         rst.Fields(QStringLiteral("UNIDADES")).toDouble(),
                         rst.Texto(QStringLiteral("MATPRIMA")).trimmed(),
                         rst.Fields(QStringLiteral("CANTIDAD")).toDouble(),
                         rst.Texto(QStringLiteral("SUSTITUTO")).trimmed()});
    return filas;
}

std::vector<Item> ItemsDe(const std::vector<Fila> &filas, clsConexion &cn)
{
    // The table has kFilas entries whatever was stored, filled from the top. Numbers come from the
    // position and not from SECUENCIA, so stored rows "001" and "005" show as "001" and "002".
    std::vector<Item> items(kFilas);
    for (std::size_t i = 0; i < filas.size() && i < items.size(); ++i) {
        const Fila &f = filas[i];
        items[i] = {
            QString::number(i + 1).rightJustified(3, QLatin1Char('0')), f.materiaPrima,
            LeoDescripcion(f.materiaPrima, cn), f.sustituto,
            RutinasGenerales::FormateoNumero(f.cantidad, DatosGenerales.DecimalComposiciones)};
    }
    return items;
}

void OrdenoItems(std::vector<Item> &items)
{
    if (enOrdenDeCarga())
        return;
    // Searching from the end finds the last filled item, and base() points one past it. With items
    // 0 and 2 filled, `fin` is position 3: the gap at 1 takes part in the sort and the long empty
    // tail is left alone.
    const auto ultimo =
        std::find_if(items.rbegin(), items.rend(), [](const Item &it) { return !it.vacio(); });
    if (ultimo == items.rend())
        return;
    const auto fin = ultimo.base();
    // Whole rows move together, the empty ones after the filled ones.
    std::stable_sort(items.begin(), fin, [](const Item &a, const Item &b) {
        // Tested first because a blank raw material would otherwise sort before the filled ones.
        if (a.vacio() != b.vacio())
            return b.vacio();
        return a.materiaPrima < b.materiaPrima;
    });
    int n = 0;
    for (auto it = items.begin(); it != fin; ++it) {
        // An item counts as empty by its raw material alone, so it may still carry a description
        // or quantity; resetting it drops those leftovers.
        if (it->vacio())
            *it = {};
        else
            it->numero = QString::number(++n).rightJustified(3, QLatin1Char('0'));
    }
}

bool ControloMPDuplicada(const std::vector<Item> &items, int fila, const QString &materiaPrima)
{
    if (enOrdenDeCarga())
        return true;
    for (std::size_t i = 0; i < items.size(); ++i) {
        // The row being edited is skipped so that it does not clash with its own value. Empty rows
        // are skipped too, so a blank raw material never counts as repeated.
        if (static_cast<int>(i) != fila && !items[i].vacio() &&
            items[i].materiaPrima.trimmed() == materiaPrima.trimmed()) {
            Dialogos::MsgBox(
                QStringLiteral("Ya existe la Materia Prima ingresada para esta Composicion."),
                Dialogos::Icono::Informacion, kTituloControl);
            return false;
        }
    }
    return true;
}

int ControlMateriaPrima(const QString &producto, const std::vector<Item> &items,
                        const QString &titulo)
{
    const QString p = producto.trimmed();
    // The position is returned so that the caller can go to the row, while the message shows the
    // item's number. When both fields equal the product, the raw material is the one named; a
    // substitute on a row without raw material is not looked at.
    for (std::size_t i = 0; i < items.size(); ++i) {
        const Item &it = items[i];
        if (it.vacio())
            continue;
        QString texto;
        if (it.materiaPrima.trimmed() == p)
            texto = QStringLiteral("La Materia Prima del Item ");
        else if (it.sustituto.trimmed() == p)
            texto = QStringLiteral("El Sustituto del Item ");
        else
            continue;
        Dialogos::MsgBox(texto + it.numero + QStringLiteral(" no puede ser igual al Producto."),
                         Dialogos::Icono::Informacion, titulo);
        return static_cast<int>(i);
    }
    return -1;
}

GrabacionRegistro::Resultado Grabo(const QString &producto, double unidades,
                                   std::vector<Item> &items, const std::vector<Fila> &cargadas,
                                   bool nueva, clsConexion &cn, const QString &titulo)
{
    // Sorts the caller's own vector, so its items stay reordered and renumbered even when the save
    // then fails.
    OrdenoItems(items);
    const QString p = producto.trimmed();
    // Taking every item away would delete the composition under the name of a modification.
    if (std::all_of(items.begin(), items.end(), [](const Item &it) { return it.vacio(); })) {
        Dialogos::MsgBox(QStringLiteral("La composición no tiene items."),
                         Dialogos::Icono::Exclamacion, titulo);
        return {GrabacionRegistro::Estado::Rechazado};
    }
    GrabacionRegistro grabacion(cn, QStringLiteral("la Composición del Producto ") + p, titulo);
    // The old rows must go first: quitoCargadas refuses the save if any row of the product
    // remains, and rows inserted earlier would count as such. A failure skips the steps after it,
    // and Termino receives the outcome either way.
    const bool bien = grabacion.Iniciada() && quitoCargadas(p, cargadas, cn, titulo) &&
                      insertoItems(p, unidades, items, cn);
    const GrabacionRegistro::Resultado r = grabacion.Termino(bien);
    // Audited only after Termino reports success. `nueva` chooses nothing but the letter; what
    // gets deleted depends on `cargadas`.
    if (r)
        RutinasSarvel::GraboAuditoria(QStringLiteral("CM"),
                                      nueva ? QStringLiteral("N") : QStringLiteral("M"), p, {},
                                      QStringLiteral("COMPOSIC"));
    return r;
}

// Opens no transaction of its own, so a failure halfway leaves the earlier rows to the caller's
// transaction, as in Grabo.
bool InsertoFilas(const QString &producto, const std::vector<Fila> &filas, clsConexion &cn)
{
    ClsComposic c;
    c.setConexionActiva(cn);
    int n = 0;
    for (const Fila &f : filas) {
        c.Limpiar();
        c.setProducto(producto);
        c.setSECUENCIA(QString::number(++n).rightJustified(3, QLatin1Char('0')));
        c.setUNIDADES(f.unidades);
        c.setMATPRIMA(f.materiaPrima);
        c.setSUSTITUTO(f.sustituto);
        c.setCantidad(f.cantidad);
        if (!c.Grabar(QStringLiteral("I")))
            return false;
    }
    return true;
}

bool Elimino(const QString &producto, clsConexion &cn)
{
    Transaccion t(cn);
    ClsComposic c;
    c.setConexionActiva(cn);
    // Each step runs only if the one before it succeeded, so the audit below is reached only after
    // the commit.
    if (!t.Iniciada() || !c.Eliminar(producto.trimmed()) || !t.commit())
        return false;
    RutinasSarvel::GraboAuditoria(QStringLiteral("CM"), QStringLiteral("E"), producto.trimmed(), {},
                                  QStringLiteral("COMPOSIC"));
    return true;
}

std::vector<FilaEstructura> Estructura(const QString &desde, const QString &hasta, clsConexion &cn)
{
    QVariantList valores;
    // Must run before the query is opened, since it fills `valores` with the bounds that `donde`
    // refers to.
    const QString donde = RutinasBaseDatos::ArmoRangoWhere(QStringLiteral("COMPOSIC.PRODUCTO"),
                                                           desde, hasta, {}, valores);
    // COMPOSIC holds one row per raw material; the grouping folds them into one per product, units
    // and description.
    Recordset rst =
        abro(QStringLiteral("SELECT COMPOSIC.PRODUCTO, COMPOSIC.UNIDADES, ARTICULO.DESCRIP FROM "
                            "COMPOSIC LEFT JOIN ARTICULO ON COMPOSIC.PRODUCTO = ARTICULO.NUMERO") +
                 donde +
                 QStringLiteral(" GROUP BY COMPOSIC.PRODUCTO, COMPOSIC.UNIDADES, ARTICULO.DESCRIP "
                                "ORDER BY COMPOSIC.PRODUCTO"),
             valores, cn);
    std::vector<FilaEstructura> filas;
    for (; !rst.Eof(); rst.MoveNext()) {
        const QString producto = rst.Texto(QStringLiteral("PRODUCTO")).trimmed();
        const QString descripcion = rst.Texto(QStringLiteral("DESCRIP")).trimmed();
        FilaEstructura e;
        e.producto = producto;
        e.nivel = ArmoNivel(0);
        e.descripcion = descripcion.isEmpty() ? kDescripcionComposicion : descripcion;
        e.cantidad = rst.Fields(QStringLiteral("UNIDADES")).toDouble();
        e.negrita = true;
        filas.push_back(e);
        // Each product starts a new path with itself on it, so a raw material leading back to the
        // product is caught as a cycle.
        QStringList camino{producto};
        cargoNiveles(producto, 1, camino, cn, filas);
    }
    return filas;
}

} // namespace Composiciones
