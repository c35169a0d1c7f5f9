/*
 * Merges the item and expense rows of several stored versions in memory and writes the result as a
 * new order inside one transaction. Agrupa drives the run: it opens the transaction, has Agrupo
 * read and accumulate the rows, loads the reference header, then writes header, items, expenses
 * and audit row before committing. Agrupo folds rows in one at a time through agregoItem and
 * agregoGasto, so the order of versions and rows decides which texts and rates remain. The helpers
 * only report a failed read or write; committing and rolling back belong to Agrupa. Agrupa does
 * not call Controles, so a caller wanting that check runs it first.
 */
#include "AgrupacionOrdenesImportacion.h"

#include "Auditoria.h"
#include "ClsOicabeza.h"
#include "ClsOigastos.h"
#include "ClsOiitems.h"
#include "Conexiones.h"
#include "RutinasBaseDatos.h"
#include "Transaccion.h"
#include "clsConexion.h"

#include <QHash>
#include <QVariantMap>

namespace AgrupacionOrdenesImportacion {

namespace {

using RutinasImportacion::Clase;
using RutinasImportacion::kTalles;
using RutinasImportacion::Redondeo;

QString textoDeFila(const QVariantMap &fila, const QString &columna)
{
    return fila.value(columna).toString().trimmed();
}

double numeroDeFila(const QVariantMap &fila, const QString &columna)
{
    return fila.value(columna).toDouble();
}

// The number always takes two digits: "TALLE" with 3 gives "TALLE03", and with 12 gives "TALLE12".
QString columnaDeTalle(const char *base, int n)
{
    return QString::fromLatin1(base) + QString::number(n).rightJustified(2, u'0');
}

QString textoVersion(const FilaOrden &v, bool conHistorico)
{
    QString t = v.orden.trimmed() + u'-' + v.secuencia.trimmed();
    if (conHistorico)
        t += u'-' + v.historico.trimmed();
    return t;
}

// Nothing when the read failed (shown): the run must not write an order short of its rows.
std::optional<std::vector<QVariantMap>> filasDe(const char *tabla, const char *orden,
                                                const FilaOrden &v)
{
    // Table and column names are joined into the text because a statement parameter cannot stand
    // for them; the callers pass literals. The version's key goes as the three parameters, in the
    // order of the placeholders.
    return RutinasBaseDatos::FilasEnGrabacion(
        QStringLiteral("SELECT * FROM ") + QLatin1String(tabla) +
            QStringLiteral(" WHERE ORDENIMP = ? AND SECUENCIA = ? AND HISTORICO = ? ORDER BY ") +
            QLatin1String(orden),
        RutinasImportacion::ClaveVersion(v.orden, v.secuencia, v.historico), Gestion(), kTitulo);
}

// Rounding after each addition keeps binary residue, as in 0.1 + 0.2, from building up over many
// rows. It also lets agregoItem compare an accumulated quantity with exactly zero.
void sumo(double &suma, double valor, Clase clase)
{
    suma = Redondeo(suma + valor, clase);
}

void agregoItem(ItemAgrupado &m, const QVariantMap &f)
{
    // Each row replaces the texts. For the four columns of the merge key this changes nothing,
    // since rows meet here only when those are equal; for POSICION and OBSERVACIONES the last row
    // read wins, even when it is blank.
    m.articulo = textoDeFila(f, QStringLiteral("ARTICULO"));
    m.presenta = textoDeFila(f, QStringLiteral("PRESENTA"));
    m.posicion = textoDeFila(f, QStringLiteral("POSICION"));
    m.observaciones = textoDeFila(f, QStringLiteral("OBSERVACIONES"));
    m.proveedor = textoDeFila(f, QStringLiteral("PROVEEDOR"));
    m.ordenCompra = textoDeFila(f, QStringLiteral("ORDENCPRA"));
    const auto n = [&f](const char *columna) { return numeroDeFila(f, QLatin1String(columna)); };
    sumo(m.bultos, n("BULTOS"), Clase::Bultos);
    sumo(m.bultosARecibir, n("BULTAREC"), Clase::Bultos);
    sumo(m.bultosRecibidos, n("BULTREC"), Clase::Bultos);
    sumo(m.cantidad, n("CANTIDAD"), Clase::Cantidades);
    // Kept apart because the average further down needs this row's own quantity after the
    // accumulated one already includes it.
    const double aRecibir = n("CANTAREC");
    sumo(m.cantidadARecibir, aRecibir, Clase::Cantidades);
    sumo(m.cantidadRecibida, n("CANTREC"), Clase::Cantidades);
    for (int t = 1; t <= kTalles; ++t) {
        const auto i = static_cast<std::size_t>(t - 1);
        sumo(m.talles[i], numeroDeFila(f, columnaDeTalle("TALLE", t)), Clase::Cantidades);
        sumo(m.tallesARecibir[i], numeroDeFila(f, columnaDeTalle("CANTARECT", t)),
             Clase::Cantidades);
        sumo(m.tallesRecibidos[i], numeroDeFila(f, columnaDeTalle("CANTRECT", t)),
             Clase::Cantidades);
    }
    sumo(m.total, n("TOTAL"), Clase::ImportesImp);
    // Columns 2 to 5 go to indexes 0 to 3.
    for (int a = 2; a <= 5; ++a)
        sumo(m.valorAtribuible[static_cast<std::size_t>(a - 2)],
             numeroDeFila(f, QStringLiteral("VALORATR") + QString::number(a)),
             Clase::CantidadesImp);
    // Guards the divisions below. Total and quantity must both be accumulated by now, because the
    // price comes from the two sums: totals of 100 and 50 over 10 and 20 units give 150 / 30 = 5.
    if (m.cantidadARecibir != 0) {
        m.precio = Redondeo(m.total / m.cantidadARecibir, Clase::PreciosImp);
        m.calculado = Redondeo(m.calculado + n("CALCULADO"), Clase::ImportesImp);
        // The entered unit cost averaged by the quantities to receive.
        m.ingresado =
            Redondeo(((m.cantidadARecibir - aRecibir) * m.ingresado + aRecibir * n("INGRESADO")) /
                         m.cantidadARecibir,
                     Clase::PreciosImp);
    } else {
        // With nothing to receive there is no divisor; a later row that brings a quantity builds
        // these three up again from 0.
        m.precio = 0;
        m.calculado = 0;
        m.ingresado = 0;
    }
    // Rates are not added up: each row replaces them, so the last one read stays.
    m.derechos = Redondeo(n("DERECHOS"), Clase::Tasas);
    m.estadisticas = Redondeo(n("ESTADISTICAS"), Clase::Tasas);
}

void agregoGasto(RutinasImportacion::GastoImportacion &g, const QVariantMap &f)
{
    // Texts and percentage come from the last version read that has the concept, while the amounts
    // below add up over all of them. The concept's number and description are left as Agrupo first
    // loaded them.
    g.atributo = textoDeFila(f, QStringLiteral("ATRIBUTO"));
    g.observaciones = textoDeFila(f, QStringLiteral("OBSERVACIONES"));
    g.distribuible = textoDeFila(f, QStringLiteral("DISTRIBUIBLE"));
    g.porcentaje = numeroDeFila(f, QStringLiteral("PORCENTAJE"));
    const auto n = [&f](const char *columna) { return numeroDeFila(f, QLatin1String(columna)); };
    sumo(g.calculadoML, n("CALCULADOML"), Clase::Importes);
    sumo(g.adicionalML, n("ADICIONALML"), Clase::Importes);
    sumo(g.totalML, n("TOTALML"), Clase::Importes);
    sumo(g.calculadoME, n("CALCULADOME"), Clase::ImportesME);
    sumo(g.adicionalME, n("ADICIONALME"), Clase::ImportesME);
    sumo(g.totalME, n("TOTALME"), Clase::ImportesME);
}

bool grabarItems(const std::vector<ItemAgrupado> &items, const QString &orden,
                 const QString &secuencia)
{
    ClsOiitems it;
    it.setConexionActiva(Gestion());
    int numero = 0;
    for (const ItemAgrupado &m : items) {
        if (m.articulo.isEmpty())
            continue;
        // One object serves every item, so it is cleared before each to keep values of the
        // previous one out of the next row.
        it.Limpiar();
        it.setORDENIMP(orden);
        it.setSECUENCIA(secuencia);
        it.setHISTORICO(QStringLiteral("00"));
        // The number advances only for items that are written, so a skipped one leaves no gap:
        // "001", "002" and so on in merge order.
        it.setITEM(QString::number(++numero).rightJustified(3, u'0'));
        it.setArticulo(m.articulo);
        it.setPRESENTA(m.presenta);
        it.setBULTOS(m.bultos);
        it.setCantidad(m.cantidad);
        it.setPrecio(m.precio);
        it.setTotal(m.total);
        it.setCalculado(m.calculado);
        it.setINGRESADO(m.ingresado);
        for (int a = 2; a <= 5; ++a)
            it.setVALORATR(a, m.valorAtribuible[static_cast<std::size_t>(a - 2)]);
        it.setDERECHOS(static_cast<float>(m.derechos));
        it.setESTADISTICAS(static_cast<float>(m.estadisticas));
        it.setBULTAREC(m.bultosARecibir);
        it.setCANTAREC(m.cantidadARecibir);
        it.setBULTREC(m.bultosRecibidos);
        it.setCANTREC(m.cantidadRecibida);
        it.setPOSICION(m.posicion);
        it.setOBSERVACIONES(m.observaciones);
        it.setProveedor(m.proveedor);
        it.setORDENCPRA(m.ordenCompra);
        for (int t = 1; t <= kTalles; ++t) {
            const auto i = static_cast<std::size_t>(t - 1);
            it.setTalle(t, m.talles[i]);
            it.setCANTARECT(t, m.tallesARecibir[i]);
            it.setCANTRECT(t, m.tallesRecibidos[i]);
        }
        // Stops at the first failure. Rows already inserted stay in the open transaction until
        // Agrupa rolls it back.
        if (!it.Grabar(QStringLiteral("I")))
            return false;
    }
    return true;
}

bool grabarGastos(const RutinasImportacion::VectorGastos &gastos, const QString &orden,
                  const QString &secuencia)
{
    ClsOigastos g;
    g.setConexionActiva(Gestion());
    // Every concept gets its row, including those that none of the chosen versions carries.
    for (const RutinasImportacion::GastoImportacion &c : gastos) {
        g.Limpiar();
        g.setORDENIMP(orden);
        g.setSECUENCIA(secuencia);
        g.setHISTORICO(QStringLiteral("00"));
        g.setITEM(c.item);
        g.setDESCRIPCION(c.descripcion);
        g.setATRIBUTO(c.atributo);
        g.setPORCENTAJE(static_cast<float>(c.porcentaje));
        g.setCALCULADOML(c.calculadoML);
        g.setADICIONALML(c.adicionalML);
        g.setTOTALML(c.totalML);
        g.setCALCULADOME(c.calculadoME);
        g.setADICIONALME(c.adicionalME);
        g.setTOTALME(c.totalME);
        g.setDISTRIBUIBLE(c.distribuible);
        g.setOBSERVACIONES(c.observaciones);
        if (!g.Grabar(QStringLiteral("I")))
            return false;
    }
    return true;
}

} // namespace

std::optional<QString> Controles(const FilaOrden &referencia,
                                 const std::vector<FilaOrden> &elegidas)
{
    // Currency and price type are compared without regard to case or surrounding blanks; the rates
    // below must be exactly equal.
    const auto normal = [](const QString &t) { return t.trimmed().toUpper(); };
    for (const FilaOrden &f : elegidas) {
        // The third part of the key is not looked at, so any version of the reference's own order
        // and sequence passes.
        if (f.orden.trimmed() == referencia.orden.trimmed() &&
            f.secuencia.trimmed() == referencia.secuencia.trimmed())
            continue;
        // Only the first difference is told, tested in the order currency, price type, rate 1,
        // rate 2.
        const char *sujeto = nullptr;
        if (normal(f.moneda) != normal(referencia.moneda))
            sujeto = "La moneda";
        else if (normal(f.tipoPrecio) != normal(referencia.tipoPrecio))
            sujeto = "El tipo de precio";
        else if (f.cotiz1 != referencia.cotiz1)
            sujeto = "La cotización 1";
        else if (f.cotiz2 != referencia.cotiz2)
            sujeto = "La cotización 2";
        if (sujeto != nullptr)
            return QString::fromUtf8(sujeto) + QStringLiteral(" de la orden de importación ") +
                   textoVersion(f, false) +
                   QStringLiteral("\nno coincide con la orden de importación ") +
                   textoVersion(referencia, false);
    }
    return std::nullopt;
}

std::optional<Agrupado> Agrupo(const std::vector<FilaOrden> &elegidas, const Avance &avance)
{
    // The callback is optional, and calling an empty std::function would throw, hence the test.
    const auto muestro = [&avance](const QString &orden, const char *paso) {
        if (avance.muestro)
            avance.muestro(orden, QString::fromUtf8(paso));
    };
    Agrupado a;
    a.gastos = RutinasImportacion::CargoGastosImportacion();
    // A concept that no version carries keeps only its name and proration base.
    for (RutinasImportacion::GastoImportacion &g : a.gastos) {
        g.porcentaje = 0;
        g.distribuible.clear();
        g.observaciones.clear();
    }
    // Maps a merge key to an index in a.items. An index stays valid when the vector grows, which a
    // pointer or reference would not.
    QHash<QString, std::size_t> posiciones;
    for (const FilaOrden &v : elegidas) {
        muestro(textoVersion(v, true), "Agrupando Artículos");
        const auto items = filasDe("OIITEMS", "ARTICULO,ITEM", v);
        if (!items)
            return std::nullopt;
        for (const QVariantMap &f : *items) {
            // The tab keeps the parts apart: without it "AB" with "C" and "A" with "BC" would fall
            // on the same key.
            const QString clave = textoDeFila(f, QStringLiteral("ARTICULO")) + u'\t' +
                                  textoDeFila(f, QStringLiteral("PRESENTA")) + u'\t' +
                                  textoDeFila(f, QStringLiteral("PROVEEDOR")) + u'\t' +
                                  textoDeFila(f, QStringLiteral("ORDENCPRA"));
            auto donde = posiciones.constFind(clave);
            if (donde == posiciones.constEnd()) {
                // The size taken before emplace_back is the index that the new item will have.
                donde = posiciones.insert(clave, a.items.size());
                a.items.emplace_back();
            }
            agregoItem(a.items[*donde], f);
        }
        muestro(textoVersion(v, false), "Agrupando Gastos");
        const auto gastos = filasDe("OIGASTOS", "ITEM", v);
        if (!gastos)
            return std::nullopt;
        for (const QVariantMap &f : *gastos) {
            // The concept's number is its position plus one, so "07" goes to index 6. Text that is
            // not a number converts to 0 and is dropped by the range test, which also keeps the
            // index inside the table.
            const int concepto = textoDeFila(f, QStringLiteral("ITEM")).toInt();
            if (concepto >= 1 && concepto <= RutinasImportacion::kConceptos)
                agregoGasto(a.gastos[static_cast<std::size_t>(concepto - 1)], f);
        }
    }
    return a;
}

bool Agrupa(const FilaOrden &referencia, const std::vector<FilaOrden> &elegidas,
            const QString &orden, const QString &secuencia, const Avance &avance)
{
    clsConexion &cn = Gestion();
    Transaccion transaccion(cn);
    if (!transaccion.Iniciada())
        return false;
    // Read inside the transaction, so that what is written is one state of the versions.
    const std::optional<Agrupado> a = Agrupo(elegidas, avance);
    ClsOicabeza cabeza;
    cabeza.setConexionActiva(cn);
    // Nothing has been written yet at this point. The header is not read when the merge already
    // failed.
    if (!a || !cabeza.Leer(referencia.orden.trimmed(), referencia.secuencia.trimmed(),
                           referencia.historico.trimmed(), true)) {
        if (avance.muestro)
            avance.muestro({}, {});
        return false;
    }
    // The reference's header is reused with a new key, so whatever is not set here carries over to
    // the new order. Its items and expenses count only if the reference is also among the versions
    // chosen.
    cabeza.setORDENIMP(orden);
    cabeza.setSECUENCIA(secuencia);
    cabeza.setHISTORICO(QStringLiteral("00"));
    cabeza.setAGRUPACION(QStringLiteral("S"));
    const QString nueva = orden + u'-' + secuencia + QStringLiteral("-00");
    if (avance.muestro)
        avance.muestro(nueva, QStringLiteral("Grabando Articulos"));
    // Each step runs only if the one before it succeeded, here and in the lines that follow.
    bool bien = cabeza.Grabar(QStringLiteral("I")) && grabarItems(a->items, orden, secuencia);
    if (bien && avance.muestro)
        avance.muestro(nueva, QStringLiteral("Grabando Gastos"));
    bien = bien && grabarGastos(a->gastos, orden, secuencia);
    if (bien) {
        // Recorded before the commit so that the audit row and the order stand or fall together.
        RutinasSarvel::GraboAuditoria(QStringLiteral("AG"), QStringLiteral("N"),
                                      orden + secuencia + QStringLiteral("00"), {},
                                      QStringLiteral("OICABEZA"));
        bien = transaccion.commit();
    }
    // Also reached when the commit itself fails.
    if (!bien)
        transaccion.rollback();
    if (avance.muestro)
        avance.muestro({}, {});
    return bien;
}

} // namespace AgrupacionOrdenesImportacion
