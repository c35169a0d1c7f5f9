// The customer and seller saves when two workstations edit one record at once, on each engine:
// each changes another field or another child row, both save, and neither change is lost.

#include "ClsClientes.h"
#include "ClsVendedor.h"
#include "DatosGenerales.h"
#include "DosPuestos.h"
#include "EmpresaAuditada.h"
#include "FilasDePrueba.h"
#include "GrabacionCliente.h"
#include "MantenimientoVendedores.h"

#include <memory>

namespace {

using GrabacionCliente::Datos;

// Seeds customer 0000009 with one row in each child table. Sellers 002 and 003 exist but are not
// yet assigned to it, so each workstation has one of its own to add beside 001.
class DosPuestosVentas : public EmpresaAuditada
{
protected:
    void SetUp() override
    {
        // The base set-up comes first because the inserts below need its connection. Its skip or
        // fatal failure ends only its own function, so both are tested here before anything
        // touches the database.
        EmpresaAuditada::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        // PAIS is global state that outlives a test, so it is cleared to keep an earlier value
        // from changing how this customer is treated.
        DatosGenerales.PAIS.clear();
        for (const char *s :
             {"INSERT INTO VENDEDOR (NUMERO,APEYNOM,COMISVTA) VALUES ('001','Uno',1)",
              "INSERT INTO VENDEDOR (NUMERO,APEYNOM) VALUES ('002','Dos')",
              "INSERT INTO VENDEDOR (NUMERO,APEYNOM) VALUES ('003','Tres')",
              "INSERT INTO CLIENTES (NUMERO,RAZONSOC,DIRECCION,CUIT,IMPUESTO,NUMCTACTE,CATEGORIA,"
              "CALCPIBPR) VALUES ('0000009','Vecino S.A.','Calle 1','20123456786','RI','0000009',"
              "'D','1')",
              "INSERT INTO CLTEVEND (CLIENTE,VENDEDOR) VALUES ('0000009','001')",
              "INSERT INTO EMAILSCLTE (CLIENTE,TIPO,EMAIL) VALUES ('0000009','CO','v@vecino.com')",
              "INSERT INTO CLTESPERCEP (CLIENTE,JURISDICCION,ALICUOTALOCAL,ALICUOTAMULTI,"
              "COEFICIENTE,SITUACION) VALUES ('0000009','01',3,3,50,'1')"})
            ejecuto(QString::fromLatin1(s));
    }

    static bool hay(const QString &consulta) { return !filas(consulta).isEmpty(); }

    // The customer opened in its window to modify it; `cambios` makes each workstation's change.
    static DosPuestos::Edicion cliente(std::function<void(ClsClientes &, Datos &, int)> cambios)
    {
        // Both closures of the returned Edicion capture these pointers by value. The record and
        // its Datos therefore outlive this function, and the change made by the first closure is
        // what the second one saves.
        auto c = std::make_shared<ClsClientes>();
        auto d = std::make_shared<Datos>();
        // ConexionGestion is dereferenced when the edition is opened, so the record belongs to
        // whichever workstation is active at that moment.
        c->setConexionActiva(*ConexionGestion);
        // The table needs its jurisdiction codes before the stored rows are read into it. 01 has a
        // row in CLTESPERCEP and 02 has none, which leaves 02 free to be added.
        d->provincias = ArregloLineas(2, RutinasDorsel::kColumnasProvincias);
        d->provincias(0, RutinasDorsel::kProvCodigo) = QStringLiteral("01");
        d->provincias(1, RutinasDorsel::kProvCodigo) = QStringLiteral("02");
        const QString numero = QStringLiteral("0000009");
        // EXPECT is used because ASSERT returns without a value, which does not compile in a
        // function that returns an Edicion.
        EXPECT_TRUE(c->Leer(numero));
        RutinasDorsel::LeoMailsCliProv(numero, d->mails, d->mailsLeidos);
        RutinasDorsel::LeoJurisdiccionesPercepcion(numero, d->provincias, d->provinciasLeidas);
        // This must follow Leer, since the sellers are looked up with the category just read.
        d->vendedores =
            GrabacionCliente::VendedoresAlternativos(numero, c->CATEGORIA(), d->vendedoresLeidos);
        d->modo = QStringLiteral("M");
        // The tax shown equals the tax read, so the save sees no change of tax in these cases.
        d->impuestoMostrado = c->IMPUESTO();
        return {[c, d, cambios](int cual) { cambios(*c, *d, cual); },
                [c, d] { return bool(GrabacionCliente::Grabo(*c, *d)); }};
    }
};

// Each case gives a name, a factory that opens a fresh edition, and a check that tells whether the
// change of workstation 0 or 1 is in the tables. The body restores nothing between cases, so each
// change uses a value that the seed and the other cases do not.
TEST_P(DosPuestosVentas, NeitherWorkstationsChangeOfTheCustomerOrTheSellerIsLost)
{
    OtroPuesto otro(*base);
    ASSERT_TRUE(otro.abierta()) << otro.error().toStdString();
    const DosPuestos::Caso casos[] = {
        {"cliente: razon social y direccion",
         [] {
             return cliente([](ClsClientes &c, Datos &, int cual) {
                 if (cual == 0)
                     c.setRAZONSOC(QStringLiteral("Vecino Nuevo S.A."));
                 else
                     c.setDIRECCION(QStringLiteral("Calle 2"));
             });
         },
         [](int cual) {
             return hay(cual == 0 ? QStringLiteral("SELECT NUMERO FROM CLIENTES WHERE "
                                                   "RAZONSOC='Vecino Nuevo S.A.'")
                                  : QStringLiteral("SELECT NUMERO FROM CLIENTES WHERE "
                                                   "DIRECCION='Calle 2'"));
         }},
        {"cliente: un vendedor alternativo cada uno",
         [] {
             return cliente([](ClsClientes &, Datos &d, int cual) {
                 // Each list starts as 001 and gains one seller: 001,002 on one side and 001,003
                 // on the other. A save that replaced all the rows with its own list would drop
                 // the seller the other had added.
                 d.vendedores << (cual == 0 ? QStringLiteral("002") : QStringLiteral("003"));
             });
         },
         [](int cual) {
             return hay(QStringLiteral("SELECT VENDEDOR FROM CLTEVEND WHERE CLIENTE='0000009' "
                                       "AND VENDEDOR='%1'")
                            .arg(cual == 0 ? QStringLiteral("002") : QStringLiteral("003")));
         }},
        {"cliente: un correo y una jurisdiccion",
         [] {
             return cliente([](ClsClientes &, Datos &d, int cual) {
                 if (cual == 0) {
                     // Row 0 holds the CO address that was read, so the new purpose goes into row
                     // 1 and leaves it alone.
                     d.mails[1] = {QStringLiteral("PD"), QStringLiteral("pedidos@vecino.com")};
                     d.mailsEditados = true;
                 } else {
                     // Row 1 is jurisdiction 02. Mark, coefficient and situation are filled
                     // together, and the flag below tells the save that the table was edited.
                     d.provincias(1, RutinasDorsel::kProvMarca) = QStringLiteral("1");
                     d.provincias(1, RutinasDorsel::kProvCoeficiente) = QStringLiteral("50");
                     d.provincias(1, RutinasDorsel::kProvSituacion) = QStringLiteral("1");
                     d.provinciasEditadas = true;
                 }
             });
         },
         [](int cual) {
             return hay(cual == 0 ? QStringLiteral("SELECT TIPO FROM EMAILSCLTE WHERE TIPO='PD'")
                                  : QStringLiteral("SELECT CLIENTE FROM CLTESPERCEP WHERE "
                                                   "JURISDICCION='02'"));
         }},
        {"cliente: el mismo correo",
         [] {
             return cliente([](ClsClientes &, Datos &d, int cual) {
                 // Both overwrite the address in the same row, unlike the other cases, where the
                 // two changes fall on different fields or rows.
                 d.mails[0][1] =
                     cual == 0 ? QStringLiteral("a@vecino.com") : QStringLiteral("b@vecino.com");
                 d.mailsEditados = true;
             });
         },
         [](int cual) {
             return hay(QStringLiteral("SELECT TIPO FROM EMAILSCLTE WHERE EMAIL='%1'")
                            .arg(cual == 0 ? QStringLiteral("a@vecino.com")
                                           : QStringLiteral("b@vecino.com")));
         }},
        {"vendedor: nombre y comision",
         [] {
             auto v = std::make_shared<ClsVendedor>();
             v->setConexionActiva(*ConexionGestion);
             EXPECT_TRUE(v->Leer(QStringLiteral("001")));
             // The seller has no child rows here, so the edition is built in place and shares just
             // the record between its two closures.
             return DosPuestos::Edicion{
                 [v](int cual) {
                     if (cual == 0)
                         v->setAPEYNOM(QStringLiteral("Uno Nuevo"));
                     else
                         v->setCOMISVTA(7);
                 },
                 [v] { return bool(MantenimientoVendedores::Grabo(*v, false)); }};
         },
         [](int cual) {
             return hay(cual == 0 ? QStringLiteral("SELECT NUMERO FROM VENDEDOR WHERE "
                                                   "APEYNOM='Uno Nuevo'")
                                  : QStringLiteral("SELECT NUMERO FROM VENDEDOR WHERE "
                                                   "COMISVTA=7"));
         }},
    };
    for (const DosPuestos::Caso &caso : casos)
        DosPuestos::Pruebo(caso, otro, dialogos);
    EXPECT_TRUE(finales.isEmpty());
}

// GoogleTest runs a TEST_P only once its suite is instantiated, so without this line the cases
// above would not run on any engine.
TMOX_MOTORES_DE_PRUEBA(DosPuestosVentas);

} // namespace
