// What purchase orders print and receptions take of the requisition an order item came from; on
// SQLite and on PostgreSQL.

#include "EmpresaConImpuestos.h"
#include "RutinasDorselCompras.h"

#include <gtest/gtest.h>

namespace {

using namespace RutinasDorsel;

// SetUp builds one order with two items, the first tied to requisition D1/00000005. The three
// items of that requisition differ in the accounting data they hold, and the tests read them
// through the order item or directly.
class Compras : public EmpresaConImpuestos
{
protected:
    void SetUp() override
    {
        EmpresaConImpuestos::SetUp();
        // A skip or a fatal failure in the base SetUp only returns from that function, so without
        // this check the inserts would run on a company that was not prepared.
        if (IsSkipped() || HasFatalFailure())
            return;
        // The comparison is exact, while the approver is stored below as "ANA " with a trailing
        // blank: the name is found only if the code is trimmed before the lookup. Other users get
        // an empty name.
        InstaloNombresUsuarios([](const QString &usuario) {
            return usuario == QLatin1String("ANA") ? QStringLiteral("Ana Pérez") : QString();
        });
        // An order item generated from requisition D1/00000005 item 0001, and one typed
        // by hand, whose item code holds an apostrophe.
        inserto(QStringLiteral("OCITEMS"),
                {QStringLiteral("PROVEEDOR"), QStringLiteral("NUMERO"), QStringLiteral("ITEM"),
                 QStringLiteral("DEPARTAMENTO"), QStringLiteral("NROREQ"),
                 QStringLiteral("ITEMREQ"), QStringLiteral("PLANILLA"), QStringLiteral("DESADIC")},
                {QStringLiteral("P1"), QStringLiteral("000100000001"), QStringLiteral("0001"),
                 QStringLiteral("D1 "), QStringLiteral("00000005"), QStringLiteral("0001"),
                 QStringLiteral("77"),
                 QStringLiteral("Primera línea\r\nSegunda\r\nTercera\r\nCuarta  ")});
        // The blank department marks an item with no requisition behind it. The apostrophe would
        // break a query that put the item code into its text unquoted.
        inserto(QStringLiteral("OCITEMS"),
                {QStringLiteral("PROVEEDOR"), QStringLiteral("NUMERO"), QStringLiteral("ITEM"),
                 QStringLiteral("DEPARTAMENTO")},
                {QStringLiteral("P1"), QStringLiteral("000100000001"), QStringLiteral("0'2"),
                 QString()});
        // Item 0001 has account, cost centre and area; 0002 lacks the account and 0003 the cost
        // centre, the two partial cases of ImputacionDelRequerimiento.
        requerimiento(QStringLiteral("0001"), QStringLiteral("5101"), QStringLiteral("01"),
                      QStringLiteral("AN1"));
        requerimiento(QStringLiteral("0002"), QString(), QStringLiteral("02"), QString());
        requerimiento(QStringLiteral("0003"), QStringLiteral("5103"), QString(), QString());
        // The second approver is blank and XX is not a known user, so a missing code and a code
        // without a name are both covered.
        inserto(QStringLiteral("REQPROV"),
                {QStringLiteral("DEPARTAMENTO"), QStringLiteral("NUMERO"), QStringLiteral("ITEM"),
                 QStringLiteral("PROVEEDOR"), QStringLiteral("USRAPROB1"),
                 QStringLiteral("USRAPROB2"), QStringLiteral("USRAPROB3")},
                {QStringLiteral("D1"), QStringLiteral("00000005"), QStringLiteral("0001"),
                 QStringLiteral("P1"), QStringLiteral("ANA "), QString(), QStringLiteral("XX")});
    }
    void TearDown() override
    {
        // The resolver is installed outside the fixture object and would outlast it. An empty one
        // takes its place, also after a SetUp that returned early, since GoogleTest still calls
        // TearDown.
        InstaloNombresUsuarios({});
        EmpresaConImpuestos::TearDown();
    }

    void requerimiento(const QString &item, const QString &cuenta, const QString &centro,
                       const QString &area)
    {
        inserto(QStringLiteral("REQITEMS"),
                {QStringLiteral("DEPARTAMENTO"), QStringLiteral("NUMERO"), QStringLiteral("ITEM"),
                 QStringLiteral("SECTOR"), QStringLiteral("COMPRADOR"),
                 QStringLiteral("IMPUTACION"), QStringLiteral("CCOSTOS"),
                 QStringLiteral("ANEGOCIO")},
                {QStringLiteral("D1"), QStringLiteral("00000005"), item, QStringLiteral("Planta "),
                 QStringLiteral("JUAN"), cuenta, centro, area});
    }

    // The 40 slots reach past the approvers' block, 29 to 36, but stop short of slot 44, where the
    // requisition data start, so that load has to lengthen the list.
    static QStringList previas()
    {
        QStringList etiquetas;
        for (int i = 0; i < 40; ++i)
            etiquetas << QStringLiteral("antes");
        return etiquetas;
    }
};

TEST_P(Compras, AprobadoresDelRequerimiento)
{
    QStringList etiquetas = previas();
    CargoAprobadoresOrden(etiquetas, QStringLiteral("P1"), QStringLiteral("000100000001"),
                          QStringLiteral("0001"));
    // The eight slots are sector, buyer, three approver codes and their three names in the same
    // order. "Planta " and "ANA " come out trimmed.
    EXPECT_EQ(etiquetas.mid(29, 8),
              (QStringList{QStringLiteral("Planta"), QStringLiteral("JUAN"), QStringLiteral("ANA"),
                           QString(), QStringLiteral("XX"), QStringLiteral("Ana Pérez"), QString(),
                           QString()}))
        << "an approver who is not a user has no name";
    EXPECT_EQ(etiquetas[28], QStringLiteral("antes"));

    // Not generated from a requisition, a blank item, an order item that is not there.
    const char *items[] = {"0'2", "", "0009"};
    for (const char *item : items) {
        QStringList sin = previas();
        CargoAprobadoresOrden(sin, QStringLiteral("P1"), QStringLiteral("000100000001"),
                              QLatin1String(item));
        // Comparing whole lists shows that neither the length nor a single slot changed, so text
        // from an earlier load would stay.
        EXPECT_EQ(sin, previas()) << item;
    }
}

TEST_P(Compras, DatosDelRequerimientoParaImprimir)
{
    DatosGenerales.ImpProv = QStringLiteral("T");
    // The keys end in account 5101 and cost centre 01 of requisition item 0001; their texts are
    // expected in slots 52 and 54.
    fila(QStringLiteral("SI4315101"), QStringLiteral("Compras de insumos"));
    fila(QStringLiteral("SI44101"), QStringLiteral("Planta uno"));
    QStringList etiquetas;
    // The supplier is passed as "P1 " and still finds the row stored as "P1". Starting from an
    // empty list, the load must create the slots up to 60, hence the size of 61.
    CargoDatosRequerimiento(etiquetas, QStringLiteral("P1 "), QStringLiteral("000100000001"),
                            QStringLiteral("0001"));
    ASSERT_EQ(etiquetas.size(), 61);
    EXPECT_EQ(etiquetas.mid(44, 4), (QStringList{QStringLiteral("D1"), QStringLiteral("00000005"),
                                                 QStringLiteral("0001"), QStringLiteral("77")}));
    EXPECT_EQ(etiquetas[49], QStringLiteral("Planta"));
    EXPECT_EQ(etiquetas[51], QStringLiteral("5101"));
    EXPECT_EQ(etiquetas[52].trimmed(), QStringLiteral("Compras de insumos"));
    EXPECT_EQ(etiquetas[53], QStringLiteral("01"));
    EXPECT_EQ(etiquetas[54].trimmed(), QStringLiteral("Planta uno"));
    EXPECT_EQ(etiquetas[55], QStringLiteral("AN1"));
    // DESADIC is split at its line breaks, one line per slot from 57 to 60, and the blanks after
    // "Cuarta" are dropped.
    EXPECT_EQ(etiquetas.mid(57),
              (QStringList{QStringLiteral("Primera línea"), QStringLiteral("Segunda"),
                           QStringLiteral("Tercera"), QStringLiteral("Cuarta")}));

    QStringList sin = previas();
    // With no requisition behind the item, the list grows from 40 to 48 and slots 44 to 47 are
    // blank; the later ones, 49 to 60, are not created.
    CargoDatosRequerimiento(sin, QStringLiteral("P1"), QStringLiteral("000100000001"),
                            QStringLiteral("0'2"));
    EXPECT_EQ(sin.size(), 48) << "only the order item's own slots";
    EXPECT_EQ(sin.mid(44), (QStringList{QString(), QString(), QString(), QString()}));
}

TEST_P(Compras, ImputacionDelRequerimiento)
{
    // Each case starts from 1000, C0 and A0. An account found replaces all three, even with
    // blanks, as 0003 shows; without an account only the cost centre changes, as in 0002. With no
    // row or no department the three stay as they were.
    const struct
    {
        const char *caso;
        const char *departamento;
        const char *item;
        QStringList esperada; // account, cost centre, area after the call
    } casos[] = {
        {"an item with everything", "D1", "0001", {"5101", "01", "AN1"}},
        {"an account without cost centre empties it", "D1", "0003", {"5103", "", ""}},
        {"no account: only its cost centre", "D1", "0002", {"1000", "02", "A0"}},
        {"no such item", "D1", "0009", {"1000", "C0", "A0"}},
        {"a blank department", "", "0001", {"1000", "C0", "A0"}},
    };
    for (const auto &c : casos) {
        // Set again for each case, because the call changes them in place and a former result
        // would otherwise pass for a kept value.
        QString cuenta = QStringLiteral("1000");
        QString centro = QStringLiteral("C0");
        QString area = QStringLiteral("A0");
        LeoImputacionRequerimiento(cuenta, centro, area, QLatin1String(c.departamento),
                                   QStringLiteral("00000005"), QLatin1String(c.item));
        EXPECT_EQ((QStringList{cuenta, centro, area}), c.esperada) << c.caso;
    }
}

TMOX_MOTORES_DE_PRUEBA(Compras);

} // namespace
