// The funds-account and value saves when two workstations edit one record at once, on each
// engine: each changes another field, both save, and neither change is lost.

#include "ClsPlanctas.h"
#include "ClsValor.h"
#include "CuentasFondos.h"
#include "DosPuestos.h"
#include "MantenimientoValores.h"
#include "PruebaFondos.h"

#include <memory>

namespace {

// Each case gives DosPuestos::Pruebo a name, a function that opens an edition and a check for each
// side. An edition pairs a change, told by 0 or 1 which side is making it, with a save that
// returns whether the record was stored; both reach one object through a shared pointer, so the
// save writes what the change left there. The checks query the tables through ConexionGestion
// instead of trusting those objects.
class DosPuestosFondos : public PruebaFondos
{
protected:
    // A null value counts as absent, so the queries select a key column and leave the column under
    // test to the WHERE.
    bool hay(const QString &consulta) { return !ValorDe(*ConexionGestion, consulta).isNull(); }

    // The account as its window shows it to modify it.
    static CuentasFondos::Datos mostrada(const QString &numero)
    {
        ClsPlanctas c;
        c.setConexionActiva(*ConexionGestion);
        // EXPECT and not ASSERT, because ASSERT returns without a value and cannot be used in a
        // function that returns Datos. After a failed read the test goes on, already marked as
        // failed.
        EXPECT_TRUE(c.Leer(numero));
        CuentasFondos::Datos d;
        d.numero = c.NroCuenta();
        d.nombre = c.NOMCUENTA();
        d.ctaContable = c.CTCONTABLE();
        d.equivalencia = c.EQUIVALENC();
        d.modeloCheque = c.MODELOCHEQ();
        d.centroCosto = c.CHKCCosto();
        d.areaNegocio = c.CHKANegoc();
        d.datanet = c.DATANET();
        d.moneda = c.CODMONEDA();
        d.tipo = c.TIPOCUENTA();
        // The flags are stored as text: "S" is true and anything else, blank included, is false.
        d.imputable = c.IMPUTABLE() == QLatin1String("S");
        d.generaCentro = c.GENCCOSTO() == QLatin1String("S");
        d.generaArea = c.GENANEGOC() == QLatin1String("S");
        d.efe = c.CTAEFE() == QLatin1String("S");
        return d;
    }
};

TEST_P(DosPuestosFondos, NeitherWorkstationsChangeOfTheAccountOrTheValueIsLost)
{
    cuenta(QStringLiteral("CAJA1"), QStringLiteral("C"), QStringLiteral("Caja"));
    inserto(QStringLiteral("INSERT INTO VALOR (CODVALOR,SUCVALOR,NROVALOR,CDE,CDT,IMPLOCAL,"
                           "FECEMISION,FVTO,MONEDA,TALON,BANCO) VALUES "
                           "('CH','0001','00000001','C','C',100,?,?,'L','T1','B1')"),
            {QDate(2026, 3, 1), QDate(2026, 4, 1)});
    OtroPuesto otro(*base);
    // The cases below all use this second workstation, so the test stops here if it did not open.
    ASSERT_TRUE(otro.abierta()) << otro.error().toStdString();
    // The account is read when the edition opens, and antes stays as read while the change touches
    // only d. Grabar receives both: for side 0 of the first case, d.nombre is "Caja Chica" against
    // "Caja" in antes, while equivalencia is equal in the two. Capturing the pointer by value lets
    // both lambdas share one Datos.
    const auto abroCuenta = [](std::function<void(CuentasFondos::Datos &, int)> cambios) {
        const CuentasFondos::Datos antes = mostrada(QStringLiteral("CAJA1"));
        auto d = std::make_shared<CuentasFondos::Datos>(antes);
        return DosPuestos::Edicion{[d, cambios](int cual) { cambios(*d, cual); },
                                   [d, antes] {
                                       return CuentasFondos::Grabar(
                                                  CuentasFondos::Modo::Modificacion, *d,
                                                  QStringLiteral("CAJA1"),
                                                  antes) == CuentasFondos::Resultado::Grabada;
                                   }};
    };
    // The cases run in this order over the same two rows, which are not restored here between
    // them. A new case needs values that no earlier one writes, or its check could already be true
    // before it saves.
    const DosPuestos::Caso casos[] = {
        {"cuenta: nombre y equivalencia",
         [abroCuenta] {
             return abroCuenta([](CuentasFondos::Datos &d, int cual) {
                 if (cual == 0)
                     d.nombre = QStringLiteral("Caja Chica");
                 else
                     d.equivalencia = QStringLiteral("EQ1");
             });
         },
         [this](int cual) {
             return hay(cual == 0 ? QStringLiteral("SELECT NROCUENTA FROM PLANCTAS WHERE "
                                                   "NOMCUENTA = 'Caja Chica'")
                                  : QStringLiteral("SELECT NROCUENTA FROM PLANCTAS WHERE "
                                                   "EQUIVALENC = 'EQ1'"));
         }},
        {"cuenta: el mismo nombre",
         [abroCuenta] {
             // Here both sides write the same column. With a single CAJA1 row, the check can hold
             // at a given moment for "Caja A" or for "Caja B", but not for both.
             return abroCuenta([](CuentasFondos::Datos &d, int cual) {
                 d.nombre = cual == 0 ? QStringLiteral("Caja A") : QStringLiteral("Caja B");
             });
         },
         [this](int cual) {
             return hay(QStringLiteral("SELECT NROCUENTA FROM PLANCTAS WHERE NOMCUENTA = '%1'")
                            .arg(cual == 0 ? QStringLiteral("Caja A") : QStringLiteral("Caja B")));
         }},
        {"valor: talon y banco",
         [] {
             // The value object is itself read, changed and saved, so no separate copy of the
             // earlier fields is passed to Grabar as it is for the account.
             auto v = std::make_shared<ClsValor>();
             v->setConexionActiva(*ConexionGestion);
             EXPECT_TRUE(
                 v->Leer(QStringLiteral("CH"), QStringLiteral("0001"), QStringLiteral("00000001")));
             return DosPuestos::Edicion{[v](int cual) {
                                            if (cual == 0)
                                                v->setTALON(QStringLiteral("T2"));
                                            else
                                                v->setBANCO(QStringLiteral("B2"));
                                        },
                                        [v] {
                                            return MantenimientoValores::Grabar(*v, false) ==
                                                   MantenimientoValores::Grabacion::Grabado;
                                        }};
         },
         [this](int cual) {
             return hay(cual == 0
                            ? QStringLiteral("SELECT NROVALOR FROM VALOR WHERE TALON = 'T2'")
                            : QStringLiteral("SELECT NROVALOR FROM VALOR WHERE BANCO = 'B2'"));
         }},
    };
    for (const DosPuestos::Caso &caso : casos)
        DosPuestos::Pruebo(caso, otro, dialogos);
    EXPECT_TRUE(finales.isEmpty());
}

TMOX_MOTORES_DE_PRUEBA(DosPuestosFondos);

} // namespace
