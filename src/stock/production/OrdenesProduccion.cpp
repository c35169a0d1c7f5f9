/*
 * Keeps production orders in ORDPROD, where one row with item '0000' is the header and the other
 * rows are its raw materials. The free functions search, number and store: changing, approving or
 * deleting first takes the header through tomoAbierta, which refuses an order that is no longer
 * open. EntradaItems holds the item rows being edited in a fixed table. Cargo fills it from the
 * database, and Aplico and Quito then store each change through GraboItem or Elimino before
 * touching the table, so a refused change leaves the table as it was.
 */
#include "OrdenesProduccion.h"

#include "Auditoria.h"
#include "ClsOrdprod.h"
#include "Dialecto.h"
#include "Dialogos.h"
#include "Recordset.h"
#include "RutinasBaseDatos.h"
#include "Transaccion.h"
#include "clsConexion.h"

#include <QDate>

#include <algorithm>

namespace OrdenesProduccion {

namespace {

const QString kCambiados = QStringLiteral(
    "Los datos han sido cambiados por otra terminal. Oprima ACEPTAR para volver a intentar.");
const QString kMenu = QStringLiteral("OR");
const QString kTabla = QStringLiteral("ORDPROD");

// Binds the values to the question marks in order and opens with the connection's own cursor
// settings.
Recordset abro(const QString &sentencia, const QVariantList &valores, clsConexion &cn)
{
    Recordset rst;
    RutinasBaseDatos::AbroRecordset(rst, sentencia, valores, cn.TipoDeCursor, cn.UbicacionCursor,
                                    cn);
    return rst;
}

// The order's header held for the rest of the transaction while the order is open (and, with
// `sinAprobar`, not approved); otherwise another workstation closed, approved or deleted it
// since it was shown, and the user is told.
bool tomoAbierta(const QString &numero, bool sinAprobar, clsConexion &cn)
{
    Recordset rst = abro(QStringLiteral("SELECT NUMERO FROM ORDPROD WHERE NUMERO = ? AND ITEM = "
                                        "'0000' AND FECCIERRE IS NULL") +
                             (sinAprobar ? QStringLiteral(" AND FECAPROBADA IS NULL") : QString()) +
                             Dialecto::Bloqueando(cn.TipoDeBase),
                         {RutinasBaseDatos::ValorTexto(numero)}, cn);
    if (!rst.Eof())
        return true;
    Dialogos::MsgBox(kCambiados, Dialogos::Icono::Informacion, kTitulo);
    return false;
}

// Closed and approved orders count too, since their numbers are just as taken. It reads without
// the locking clause tomoAbierta adds.
bool existeCabeza(const QString &numero, clsConexion &cn)
{
    return !abro(QStringLiteral("SELECT NUMERO FROM ORDPROD WHERE NUMERO = ? AND ITEM = '0000'"),
                 {RutinasBaseDatos::ValorTexto(numero)}, cn)
                .Eof();
}

} // namespace

// Looks among the articles first and then among the products of the compositions, which have no
// description here and get kComposicion instead. When nothing is found, or the code is blank,
// `descripcion` keeps its value; it may be null when only the existence matters.
bool BuscoProducto(const QString &codigo, clsConexion &cn, QString *descripcion)
{
    const QString c = codigo.trimmed();
    if (c.isEmpty())
        return false;
    const QVariantList valor{RutinasBaseDatos::ValorTexto(c)};
    Recordset art =
        abro(QStringLiteral("SELECT NUMERO, DESCRIP FROM ARTICULO WHERE NUMERO = ?"), valor, cn);
    QString hallada;
    if (!art.Eof())
        hallada = art.Texto(QStringLiteral("DESCRIP")).trimmed();
    else if (!abro(QStringLiteral("SELECT PRODUCTO FROM COMPOSIC WHERE PRODUCTO = ?"), valor, cn)
                  .Eof())
        hallada = kComposicion;
    else
        return false;
    if (descripcion != nullptr)
        *descripcion = hallada;
    return true;
}

// Pads to the stored width: "123" becomes "00000123". An empty number stays empty rather than
// turning into "00000000", so it can still mean an open end of a range; one longer than eight
// characters is returned whole.
QString NumeroOrden(const QString &numero)
{
    const QString n = numero.trimmed();
    return n.isEmpty() ? n : n.rightJustified(8, QLatin1Char('0'));
}

// The clause and `valores` grow together, each date being appended right after its question mark,
// so that the binding order matches the text. An invalid date leaves that end open.
QString DondeOrdenes(const Filtro &filtro, QVariantList &valores)
{
    QString donde = RutinasBaseDatos::ArmoRangoWhere(QStringLiteral("ORDPROD.NUMERO"),
                                                     NumeroOrden(filtro.desde),
                                                     NumeroOrden(filtro.hasta), {}, valores);
    // The number range may have produced no text, so the first condition opens the WHERE and later
    // ones continue it.
    const auto agrego = [&](const QString &condicion) {
        donde += (donde.trimmed().isEmpty() ? QStringLiteral(" WHERE ") : QStringLiteral(" AND ")) +
                 condicion;
    };
    if (filtro.emitidaDesde.isValid()) {
        agrego(QStringLiteral("ORDPROD.FECEMISION >= ?"));
        valores << filtro.emitidaDesde;
    }
    if (filtro.emitidaHasta.isValid()) {
        agrego(QStringLiteral("ORDPROD.FECEMISION <= ?"));
        valores << filtro.emitidaHasta;
    }
    // Keeps one row per order by leaving its items out; this condition is added even when the
    // filter is empty.
    agrego(QStringLiteral("ORDPROD.ITEM = '0000'"));
    return donde;
}

// The code after the last one used: 7 gives "0008". At kUltimoItem the user is told and an empty
// code comes back, which callers must take as a refusal.
QString ProximoItem(int contador)
{
    if (contador >= kUltimoItem) {
        Dialogos::MsgBox(
            QStringLiteral("Se excedio la cantidad de items de la Orden de Producción."),
            Dialogos::Icono::Informacion, kTitulo);
        return {};
    }
    return QString::number(contador + 1).rightJustified(4, QLatin1Char('0'));
}

bool AltaCabeza(ClsOrdprod &cabeza, clsConexion &cn)
{
    const QString numero = cabeza.NUMERO().trimmed();
    cabeza.setConexionActiva(cn);
    Transaccion t(cn);
    if (!t.Iniciada())
        return false;
    // Compared under the transaction, just before the insert: the key refuses a header another
    // workstation inserted after that.
    if (existeCabeza(numero, cn)) {
        t.rollback();
        Dialogos::MsgBox(QStringLiteral("Ya existe la Orden de Producción ") + numero,
                         Dialogos::Icono::Exclamacion, kTitulo);
        return false;
    }
    if (!cabeza.Grabar(QStringLiteral("I")))
        return false;
    RutinasSarvel::GraboAuditoria(kMenu, QStringLiteral("N"), numero, {}, kTabla);
    return t.commit();
}

// The header is saved first, then the dates, reference and observations that every item repeats
// are copied to its items. The chain stops at the first step that fails, and its outcome goes to
// Termino in either case.
GrabacionRegistro::Resultado ModificoCabeza(ClsOrdprod &cabeza, clsConexion &cn)
{
    const QString numero = cabeza.NUMERO().trimmed();
    // Taken before the save, while the header still holds its pending changes.
    const QString diferencias = cabeza.Diferencias();
    cabeza.setConexionActiva(cn);
    GrabacionRegistro grabacion(cn, QStringLiteral("la Orden de Producción ") + numero, kTitulo);
    grabacion.Sigo(cabeza);
    const bool bien =
        grabacion.Iniciada() && tomoAbierta(numero, false, cn) &&
        cabeza.Grabar(QStringLiteral("U")) &&
        RutinasBaseDatos::EjecutoSentencia(
            QStringLiteral("UPDATE ORDPROD SET FECEMISION = ?, FECTERMIN = ?, REFERENCIA = ?, "
                           "OBSERVACIONES = ? WHERE NUMERO = ? AND ITEM <> '0000'"),
            {cabeza.FECEMISION(), cabeza.FECTERMIN(),
             RutinasBaseDatos::ValorTexto(cabeza.REFERENCIA()),
             RutinasBaseDatos::ValorTexto(cabeza.OBSERVACIONES()),
             RutinasBaseDatos::ValorTexto(numero)},
            cn, QStringLiteral("Actualizando Fecha"));
    // A save that changed nothing leaves no audit entry.
    if (bien && !diferencias.isEmpty())
        RutinasSarvel::GraboAuditoria(kMenu, QStringLiteral("M"), numero, diferencias, kTabla);
    return grabacion.Termino(bien);
}

// Inserts or updates one item of an open order. Deposit, dates, reference and observations come
// from the header, not from the caller, so that the item agrees with it.
bool GraboItem(const ClsOrdprod &cabeza, const Item &item, bool nuevo, clsConexion &cn)
{
    const QString numero = cabeza.NUMERO().trimmed();
    Transaccion t(cn);
    if (!t.Iniciada() || !tomoAbierta(numero, false, cn))
        return false;
    ClsOrdprod fila;
    fila.setConexionActiva(cn);
    fila.Limpiar();
    // An existing row is read before the fields are set, so columns not set below, such as
    // AUTILIZAR, keep their stored values.
    if (!nuevo && !fila.Leer(numero, item.item, true))
        return false;
    fila.setNUMERO(numero);
    fila.setITEM(item.item);
    fila.setArticulo(item.materiaPrima.trimmed());
    fila.setDeposito(cabeza.Deposito());
    fila.setAPRODUCIR(item.formula);
    fila.setUTILIZADO(item.utilizado);
    fila.setUTILIZADOP(item.parcial);
    fila.setFECEMISION(cabeza.FECEMISION());
    fila.setFECTERMIN(cabeza.FECTERMIN());
    fila.setREFERENCIA(cabeza.REFERENCIA());
    fila.setOBSERVACIONES(cabeza.OBSERVACIONES());
    fila.setNPI(item.npi.left(15));
    if (nuevo)
        fila.setAutilizar(0);
    // Must come after the setters and before the save, to list what this edit changes; a new row
    // has nothing to compare with.
    const QString diferencias = nuevo ? QString() : fila.Diferencias();
    if (!fila.Grabar(nuevo ? QStringLiteral("I") : QStringLiteral("U")))
        return false;
    RutinasSarvel::GraboAuditoria(kMenu, nuevo ? QStringLiteral("N") : QStringLiteral("M"),
                                  numero + item.item, diferencias, kTabla);
    return t.commit();
}

// The header must be open and not yet approved, so a second approval is refused. The update names
// no item, and so dates the header and all its items alike.
bool Apruebo(const QString &numero, clsConexion &cn)
{
    const QString n = numero.trimmed();
    Transaccion t(cn);
    if (!t.Iniciada() || !tomoAbierta(n, true, cn))
        return false;
    RutinasSarvel::GraboAuditoria(kMenu, QStringLiteral("A"), n, {}, kTabla);
    return RutinasBaseDatos::EjecutoSentencia(
               QStringLiteral("UPDATE ORDPROD SET FECAPROBADA = ? WHERE NUMERO = ?"),
               {QDate::currentDate(), RutinasBaseDatos::ValorTexto(n)}, cn,
               QStringLiteral("Aprobando Orden Producción")) &&
           t.commit();
}

bool Elimino(const QString &numero, const QString &item, clsConexion &cn)
{
    const QString n = numero.trimmed();
    const QString i = item.trimmed();
    Transaccion t(cn);
    ClsOrdprod fila;
    fila.setConexionActiva(cn);
    if (!t.Iniciada() || !tomoAbierta(n, false, cn))
        return false;
    // The audit key is the number followed by the item: item 0003 of order 00000012 gives
    // "000000120003". An empty item is recorded under the header's code.
    RutinasSarvel::GraboAuditoria(kMenu, QStringLiteral("E"),
                                  n + (i.isEmpty() ? ClsOrdprod::Cabecera : i), {}, kTabla);
    return fila.Eliminar(n, i) && t.commit();
}

// Unlike Elimino, it neither asks for an open header nor leaves an audit entry.
bool Descarto(const QString &numero, clsConexion &cn)
{
    Transaccion t(cn);
    ClsOrdprod fila;
    fila.setConexionActiva(cn);
    return t.Iniciada() && fila.Eliminar(numero.trimmed()) && t.commit();
}

// The formula's share for the quantity produced: 50 for an order of 100, with 20 produced, gives
// 10. An order for zero gives 0 instead of dividing by it.
double AUtilizar(double formula, double producida, double aProducir)
{
    return aProducir == 0 ? 0 : formula * producida / aProducir;
}

void EntradaItems::Limpio()
{
    m_filas.assign(kFilas, {});
    m_contador = 0;
    m_enUso = 0;
}

// Replaces the table with the order's items in item order, up to kFilas rows. The left join keeps
// raw materials that are not articles; lacking a description, they show kComposicion.
void EntradaItems::Cargo(const QString &numero, clsConexion &cn)
{
    Limpio();
    Recordset rst =
        abro(QStringLiteral("SELECT ORDPROD.*, ARTICULO.DESCRIP FROM ORDPROD LEFT JOIN ARTICULO ON "
                            "ORDPROD.ARTICULO = ARTICULO.NUMERO WHERE ORDPROD.NUMERO = ? AND "
                            "ORDPROD.ITEM <> '0000' ORDER BY ORDPROD.ITEM"),
             {RutinasBaseDatos::ValorTexto(numero.trimmed())}, cn);
    for (; !rst.Eof() && m_enUso < kFilas; rst.MoveNext()) {
        FilaEntrada &f = m_filas[m_enUso++];
        f.item = rst.Texto(QStringLiteral("ITEM")).trimmed();
        f.materiaPrima = rst.Texto(QStringLiteral("ARTICULO")).trimmed();
        f.descripcion = rst.Texto(QStringLiteral("DESCRIP")).trimmed();
        if (f.descripcion.isEmpty())
            f.descripcion = kComposicion;
        f.formula = rst.Fields(QStringLiteral("APRODUCIR")).toDouble();
        f.aUtilizar = rst.Fields(QStringLiteral("AUTILIZAR")).toDouble();
        f.utilizado = rst.Fields(QStringLiteral("UTILIZADO")).toDouble();
        f.parcial = rst.Fields(QStringLiteral("UTILIZADOP")).toDouble();
        if (cn.NMOD == QLatin1String("ZAPU"))
            f.npi = rst.Texto(QStringLiteral("NPI")).trimmed();
        // The highest item number, not the number of rows: with 0001 and 0003 loaded the counter
        // is 3 and the next item is 0004.
        m_contador = std::max(m_contador, f.item.toInt());
    }
}

// The first empty row, which may be a gap left by Quito, or -1 when the table is full.
int EntradaItems::BuscoLibre() const
{
    const auto libre = std::find_if(m_filas.begin(), m_filas.end(),
                                    [](const FilaEntrada &f) { return f.vacia(); });
    return libre == m_filas.end() ? -1 : static_cast<int>(libre - m_filas.begin());
}

// An empty row means a new item and a filled one an update of the item it already holds; whatever
// item code `datos` brings is replaced.
bool EntradaItems::Aplico(const ClsOrdprod &cabeza, int fila, FilaEntrada datos, clsConexion &cn)
{
    if (fila < 0 || fila >= kFilas)
        return false;
    const bool nuevo = m_filas[static_cast<std::size_t>(fila)].vacia();
    datos.item = nuevo ? ProximoItem(m_contador) : m_filas[static_cast<std::size_t>(fila)].item;
    if (datos.item.isEmpty())
        return false;
    datos.npi = datos.npi.left(15);
    const Item item{.item = datos.item,
                    .materiaPrima = datos.materiaPrima,
                    .formula = datos.formula,
                    .utilizado = datos.utilizado,
                    .parcial = datos.parcial,
                    .npi = datos.npi};
    if (!GraboItem(cabeza, item, nuevo, cn))
        return false;
    // Advanced only once the item is stored, so a failed save does not use up a number.
    if (nuevo)
        ++m_contador;
    // The header's UTILIZADO acts here as the quantity produced.
    datos.aUtilizar = AUtilizar(datos.formula, cabeza.UTILIZADO(), cabeza.APRODUCIR());
    m_filas[static_cast<std::size_t>(fila)] = datos;
    m_enUso = std::max(m_enUso, fila + 1);
    return true;
}

// The row is emptied in place: the rows below do not move and the counter does not go back, so the
// removed number is not given out again while this table stays loaded.
bool EntradaItems::Quito(const ClsOrdprod &cabeza, int fila, clsConexion &cn)
{
    if (fila < 0 || fila >= kFilas || m_filas[static_cast<std::size_t>(fila)].vacia() ||
        !Elimino(cabeza.NUMERO(), m_filas[static_cast<std::size_t>(fila)].item, cn))
        return false;
    m_filas[static_cast<std::size_t>(fila)] = {};
    return true;
}

// Each raw material is stored through Aplico in its own transaction. A full table or a failed save
// ends the loop, but the items already added stay, and the result counts them.
int EntradaItems::AgregoDeExplosion(
    const ClsOrdprod &cabeza, const std::vector<ExplosionComposiciones::Entregada> &entregadas,
    const QString &npi, clsConexion &cn)
{
    int agregadas = 0;
    for (const ExplosionComposiciones::Entregada &e : entregadas) {
        if (e.materiaPrima.trimmed().isEmpty())
            continue;
        const int libre = BuscoLibre();
        if (libre < 0) {
            Dialogos::MsgBox(
                QStringLiteral("Se excedio la cantidad de items de la Orden de Producción."),
                Dialogos::Icono::Informacion, kTitulo);
            break;
        }
        if (!Aplico(cabeza, libre,
                    {.materiaPrima = e.materiaPrima.trimmed(),
                     .descripcion = e.descripcion,
                     .formula = e.total,
                     .npi = npi},
                    cn))
            break;
        // Shown as nothing used yet, whatever the header's quantities.
        m_filas[static_cast<std::size_t>(libre)].aUtilizar = 0;
        ++agregadas;
    }
    return agregadas;
}

} // namespace OrdenesProduccion
