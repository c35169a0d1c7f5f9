// The funds-account, value and fund-movement saves when two workstations edit one record at
// once, on each engine: each changes another field, both save, and neither change is lost.

#include "ClsMovfdosc.h"
#include "ClsPlanctas.h"
#include "ClsValor.h"
#include "CuentasFondos.h"
#include "DosPuestos.h"
#include "MantenimientoValores.h"
#include "MovimientoFondos.h"
#include "PruebaFondos.h"
#include "PruebaMovimientos.h"

#include <memory>

namespace {

// Both closures of an edition, the change and the save, are built here per record kind, and
// DosPuestos::Pruebo drives them for each case against the second workstation. The database is
// then asked which changes survived. All the cases of the test share the rows inserted at its
// start, so a later case begins from what the earlier ones left.
class DosPuestosFondos : public PruebaFondos
{
protected:
    // The answer rests on ValorDe coming back non-null, so a query must select a column that is
    // filled in the matching row. The key columns used below meet that; a nullable column could
    // hide a row that exists.
    bool hay(const QString &consulta) { return !ValorDe(*ConexionGestion, consulta).isNull(); }

    // The account as its window shows it to modify it.
    static CuentasFondos::Datos mostrada(const QString &numero)
    {
        // The record object lives just for this call. What goes out is the Datos taken from it, so
        // the caller holds a snapshot of the account that later saves do not alter.
        ClsPlanctas c;
        c.setConexionActiva(*ConexionGestion);
        // EXPECT and not ASSERT, because an ASSERT returns without a value and cannot be used in a
        // function that returns one.
        EXPECT_TRUE(c.Leer(numero));
        return CuentasFondos::DatosDe(c);
    }
};

TEST_P(DosPuestosFondos, NeitherWorkstationsChangeOfTheAccountOrTheValueIsLost)
{
    // The starting name, Caja, differs from every name the cases write, so finding one of those
    // names proves that a save put it there. The same holds for T1 and B1 in the value below.
    cuenta(QStringLiteral("CAJA1"), QStringLiteral("C"), QStringLiteral("Caja"));
    inserto(QStringLiteral("INSERT INTO VALOR (CODVALOR,SUCVALOR,NROVALOR,CDE,CDT,IMPLOCAL,"
                           "FECEMISION,FVTO,MONEDA,TALON,BANCO) VALUES "
                           "('CH','0001','00000001','C','C',100,?,?,'L','T1','B1')"),
            {QDate(2026, 3, 1), QDate(2026, 4, 1)});
    // The second workstation works on the same database as this fixture. If it did not open, no
    // case could mean anything, so the test stops here.
    OtroPuesto otro(*base);
    ASSERT_TRUE(otro.abierta()) << otro.error().toStdString();
    // Each call reads the account again and returns a fresh edition. The typed data is held by a
    // shared pointer because the change and the save are separate closures that must see the same
    // object; the data as shown is copied into the save and stays as it was read.
    const auto abroCuenta = [](std::function<void(CuentasFondos::Datos &, int)> cambios) {
        const CuentasFondos::Datos antes = mostrada(QStringLiteral("CAJA1"));
        auto d = std::make_shared<CuentasFondos::Datos>(antes);
        // The workstation's number goes through to the case: 0 makes one change and the other
        // number makes the other.
        return DosPuestos::Edicion{[d, cambios](int cual) { cambios(*d, cual); },
                                   [d, antes] {
                                       // Grabar gets both the typed data and the data as first
                                       // shown, which is what lets it tell a field changed here
                                       // from one that merely differs from the stored row. Any
                                       // result other than Grabada counts as a save that did not
                                       // happen.
                                       return CuentasFondos::Grabar(
                                                  CuentasFondos::Modo::Modificacion, *d,
                                                  QStringLiteral("CAJA1"),
                                                  antes) == CuentasFondos::Resultado::Grabada;
                                   }};
    };
    // A case is a name, a function that opens an edition, and a check that tells whether the
    // change of a given workstation is in the database.
    const DosPuestos::Caso casos[] = {
        {"cuenta: nombre y equivalencia",
         [abroCuenta] {
             // The two workstations touch different fields, so both changes can stand in the row
             // together: name Caja Chica with equivalence EQ1.
             return abroCuenta([](CuentasFondos::Datos &d, int cual) {
                 if (cual == 0)
                     d.nombre = QStringLiteral("Caja Chica");
                 else
                     d.equivalencia = QStringLiteral("EQ1");
             });
         },
         [this](int cual) {
             // The check must look for exactly what the change above wrote for the same number;
             // altering one literal without the other makes a kept change look lost.
             return hay(cual == 0 ? QStringLiteral("SELECT NROCUENTA FROM PLANCTAS WHERE "
                                                   "NOMCUENTA = 'Caja Chica'")
                                  : QStringLiteral("SELECT NROCUENTA FROM PLANCTAS WHERE "
                                                   "EQUIVALENC = 'EQ1'"));
         }},
        {"cuenta: el mismo nombre",
         [abroCuenta] {
             // Both write the same column, so the row can hold Caja A or Caja B but not the two.
             // This is the case in which one of the workstations has to be refused.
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
             // Here the record itself is what is edited, with no separate copy of the data as
             // shown passed to the save. The shared pointer keeps it alive after this function
             // returns, since both closures hold it.
             auto v = std::make_shared<ClsValor>();
             // The record is tied to the connection that ConexionGestion points at when the
             // edition is opened, not when it is saved.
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
             // As with the account's first case, the fields are different, so T2 and B2 can be
             // found in the same row.
             return hay(cual == 0
                            ? QStringLiteral("SELECT NROVALOR FROM VALOR WHERE TALON = 'T2'")
                            : QStringLiteral("SELECT NROVALOR FROM VALOR WHERE BANCO = 'B2'"));
         }},
    };
    for (const DosPuestos::Caso &caso : casos)
        DosPuestos::Pruebo(caso, otro, dialogos);
    // Looked at once after the whole loop, so anything left in finales by any of the cases fails
    // the test.
    EXPECT_TRUE(finales.isEmpty());
}

// A TEST_P runs only when its suite is instantiated, so without this line the test above would not
// run on any engine.
TMOX_MOTORES_DE_PRUEBA(DosPuestosFondos);

// The movement's header accepted at two workstations, each as its window leaves the text it
// showed: the text and the text code another workstation wrote meanwhile stay unless this one
// changed the same, which is then refused.
class DosPuestosMovimiento : public PruebaMovimientos
{
protected:
    // Same question as in the fixture above, but the value is bound to the query's marker, so one
    // query text serves every value searched.
    bool hay(const QString &consulta, const QString &valor)
    {
        return !ValorDe(*ConexionGestion, consulta, {valor}).isNull();
    }
};

TEST_P(DosPuestosMovimiento, NeitherWorkstationsTextOfTheHeaderIsLost)
{
    cabecera(m_clave);
    using MovimientoFondos::Texto;
    // The closures keep this fixture's pointer to reach m_clave, so an edition must not outlive
    // the test.
    const auto abro = [this](std::function<void(Texto &, int)> cambios) {
        ClsMovfdosc cabeza;
        cabeza.setConexionActiva(*ConexionGestion);
        EXPECT_TRUE(cabeza.Leer(m_clave.fecha, m_clave.codigo, m_clave.casa, m_clave.numero,
                                m_clave.letra));
        // The order matters: the first member is the text and the second its code, as the cases
        // use them. Swapped, each would be compared with the other's column.
        const Texto mostrado{cabeza.Texto(), cabeza.Cod()};
        // The typed pair starts equal to the shown one. A field that the case does not touch
        // therefore stays equal on both sides, which marks it as not changed here.
        auto tipeado = std::make_shared<Texto>(mostrado);
        return DosPuestos::Edicion{[tipeado, cambios](int cual) { cambios(*tipeado, cual); },
                                   [this, mostrado, tipeado] {
                                       // The shown and the typed pair go in together, and anything
                                       // but Aceptada is taken as a refusal.
                                       return MovimientoFondos::AceptoMovimiento(
                                                  m_clave, mostrado, *tipeado,
                                                  QStringLiteral("M")) ==
                                              MovimientoFondos::Aceptacion::Aceptada;
                                   }};
    };
    const QString texto = QStringLiteral("SELECT NUMERO FROM MOVFDOSC WHERE TEXTO = ?");
    const QString codigo = QStringLiteral("SELECT NUMERO FROM MOVFDOSC WHERE COD = ?");
    const DosPuestos::Caso casos[] = {
        {"texto y codigo de texto",
         [abro] {
             // Text and code are separate columns, so after both accept, the header can hold Pago
             // a proveedor together with 002.
             return abro([](Texto &t, int cual) {
                 if (cual == 0)
                     t.texto = QStringLiteral("Pago a proveedor");
                 else
                     t.cod = QStringLiteral("002");
             });
         },
         [=, this](int cual) {
             return cual == 0 ? hay(texto, QStringLiteral("Pago a proveedor"))
                              : hay(codigo, QStringLiteral("002"));
         }},
        {"el mismo texto",
         [abro] {
             // One column and two values: at most one of Pago A and Pago B can remain in the
             // header.
             return abro([](Texto &t, int cual) {
                 t.texto = cual == 0 ? QStringLiteral("Pago A") : QStringLiteral("Pago B");
             });
         },
         [=, this](int cual) {
             return hay(texto, cual == 0 ? QStringLiteral("Pago A") : QStringLiteral("Pago B"));
         }},
    };
    OtroPuesto otro(*base);
    ASSERT_TRUE(otro.abierta()) << otro.error().toStdString();
    for (const DosPuestos::Caso &caso : casos)
        DosPuestos::Pruebo(caso, otro, dialogos);
    EXPECT_TRUE(finales.isEmpty());
}

TMOX_MOTORES_DE_PRUEBA(DosPuestosMovimiento);

} // namespace
