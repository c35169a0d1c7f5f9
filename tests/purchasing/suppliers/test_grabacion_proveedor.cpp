// Saving and deleting a supplier on each engine: the checks in their order, each sending the
// focus where the user must correct; the supplier, its e-mail rows, perception jurisdictions and
// partners written in one transaction, audited after the commit; a failure at any statement
// leaves the four tables as they were and the record ready for another attempt.

#include "ActualizacionAlicuotasIIBB.h"
#include "Bloqueador.h"
#include "ClsProveedo.h"
#include "ConexionQueFalla.h"
#include "Conexiones.h"
#include "DatosGenerales.h"
#include "EmpresaActual.h"
#include "EmpresaAuditada.h"
#include "FilasDePrueba.h"
#include "GrabacionProveedor.h"
#include "OtroPuesto.h"
#include "Recordset.h"
#include "RegistroListado.h"
#include "RutinasDorselPercepciones.h"
#include "RutinasImpresionListado.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <functional>

namespace {

using Dialogos::Respuesta;
using CampoProveedor = GrabacionProveedor::Campo;
using DatosProveedor = GrabacionProveedor::Datos;
using FocoProveedor = GrabacionProveedor::Foco;

// Takes a supplier through GrabacionProveedor as the window would: Controlo checks the record and
// its lists, Grabo writes them, Elimino deletes, and the tables are then read back. The fixture
// keeps one record and one set of list data, plus a neighbour, 0000009, with a row in each side
// table. Answers to questions are queued in dialogos before the call that asks them, and the
// messages shown are examined after it. Controlo gives back the place for the focus, or nothing
// when the supplier may be saved. Two suites at the end test the number rule and the partner rules
// without a company.
class GrabacionProveedores : public EmpresaAuditada
{
protected:
    GrabacionProveedores() : EmpresaAuditada(true) {}

    void SetUp() override
    {
        EmpresaAuditada::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        // Country and installation decide which checks apply, so each test starts with both blank
        // and sets its own.
        DatosGenerales.PAIS.clear();
        DatosGenerales.NMOD.clear();
        // The label is part of the duplicate tax id message that a case below compares.
        EtiquetaIdTributaria = QStringLiteral("C.U.I.T.");
        // This user name is what the modification stamp must hold when only a list has changed.
        ConexionGestion->AppUserLoggin = QStringLiteral("COMPRAS");
        m_proveedor.setConexionActiva(*ConexionGestion);
        // The jurisdictions are a table with one row per province; a supplier has those whose mark
        // is set. Row 0 is province 01 and row 1 is province 02, and the tests below refer to them
        // by row.
        m_datos.provincias = ArregloLineas(2, RutinasDorsel::kColumnasProvincias);
        m_datos.provincias(0, RutinasDorsel::kProvCodigo) = QStringLiteral("01");
        m_datos.provincias(1, RutinasDorsel::kProvCodigo) = QStringLiteral("02");
        // The neighbour's tax id is stored as digits only, while the new supplier's is typed with
        // hyphens, so the search for duplicates has to cope with both forms.
        for (const char *s :
             {"INSERT INTO PROVEEDO (NUMERO,RAZONSOC,CUIT,IMPUESTO) VALUES "
              "('0000009','Vecino S.A.','20123456786','RI')",
              "INSERT INTO PROVEEDO (NUMERO,RAZONSOC) VALUES ('0000021','Socio Uno')",
              "INSERT INTO PROVEEDO (NUMERO,RAZONSOC) VALUES ('0000022','Socio Dos')",
              "INSERT INTO EMAILSPROV (PROVEEDOR,TIPO,EMAIL) VALUES "
              "('0000009','OC','v@vecino.com')",
              "INSERT INTO PROVPERCEP (PROVEEDOR,JURISDICCION,ALICUOTALOCAL,ALICUOTAMULTI,"
              "COEFICIENTE,SITUACION) VALUES ('0000009','01',3,3,100,'1')",
              "INSERT INTO PROVPARSOC (PROVEEDOR,INTEGRANTE,PARTICIPACION) VALUES "
              "('0000009','0000021',100)"})
            ejecuto(QString::fromLatin1(s));
    }
    void TearDown() override
    {
        EtiquetaIdTributaria.clear();
        DatosGenerales.NMOD.clear();
        EmpresaAuditada::TearDown();
    }

    // A new supplier that passes every check.
    static void completo(ClsProveedo &p)
    {
        // The record is reused from case to case, so it is emptied before being filled.
        p.Limpiar();
        // Document type 99 keeps the check digit out of the way: 30-12345678-9 passes with it in a
        // case below, although modulus 11 gives 1 for that number. A case that wants the digit
        // checked sets type 80.
        const std::pair<const char *, const char *> valores[] = {
            {"NUMERO", "0000001"},     {"RAZONSOC", "Ferretería O'Brien"},
            {"CUIT", "30-71234567-1"}, {"TRANSPORTE", "001"},
            {"PROVINCIA", "01"},       {"PAIS", "Argentina"},
            {"IMPUESTO", "RI"},        {"CODFACT", "FA"},
            {"CONDCPA", "01"},         {"CODIGOCUIT", "99"},
            {"IGRBRT", "12345"},       {"SERVICIOS", "BC"},
            {"RETGAN", "1"},           {"CALCPIBPR", "N"},
            {"CAI", "12345678901234"}};
        for (const auto &[columna, valor] : valores)
            p.setPropiedad(QString::fromLatin1(columna), QString::fromUtf8(valor));
    }
    // What the four tables hold of the supplier, and the audit rows.
    QStringList tablas(const QString &proveedor)
    {
        // The result has five places in a fixed order: supplier, e-mails, jurisdictions, partners
        // and audit. A table without rows gives an empty string, so the indexes used by the tests
        // hold. The audit rows are not filtered by supplier. Since that last statement has no %1,
        // replace is used, which does nothing there, where arg would warn.
        QStringList v;
        for (const char *s :
             {"SELECT NUMERO,RAZONSOC,CALCPIBPR,CAI FROM PROVEEDO WHERE NUMERO='%1'",
              "SELECT TIPO,EMAIL FROM EMAILSPROV WHERE PROVEEDOR='%1' ORDER BY TIPO",
              "SELECT JURISDICCION,COEFICIENTE FROM PROVPERCEP WHERE PROVEEDOR='%1' ORDER BY "
              "JURISDICCION",
              "SELECT INTEGRANTE,PARTICIPACION FROM PROVPARSOC WHERE PROVEEDOR='%1' ORDER BY "
              "INTEGRANTE",
              "SELECT MENU,OPERACION,CLAVE FROM AUDITA ORDER BY SECUENCIA"})
            v << filas(QString::fromLatin1(s).replace(QStringLiteral("%1"), proveedor))
                     .join(QLatin1Char(';'));
        return v;
    }
    // Reads a supplier and its lists as the window does before a modification. The record is tied
    // to the connection current at the moment of the call, so the helper can also run on behalf of
    // another workstation. A failed ASSERT leaves this helper, not the test that called it.
    static void leoParaModificar(ClsProveedo &p, DatosProveedor &d, const QString &numero)
    {
        p.setConexionActiva(*ConexionGestion);
        ASSERT_TRUE(p.Leer(numero));
        GrabacionProveedor::LeoFilas(numero, d);
        d.modo = QStringLiteral("M");
        // The tax code as it was read is what Controlo compares with the one now in the record.
        d.impuestoMostrado = p.IMPUESTO();
    }
    // The supplier's e-mails, jurisdictions and partners given anew, as a copy brings them.
    void conFilas(DatosProveedor &d)
    {
        d.mails[0] = {QStringLiteral("AP"), QStringLiteral("pagos@obrien.com")};
        d.mails[1] = {QStringLiteral("OC"), QStringLiteral("compras@obrien.com")};
        // Only row 1 is marked here and row 0 is left as it was. A new supplier ends up with
        // province 02 alone, while 0000009 keeps its 01 and gains 02.
        d.provincias(1, RutinasDorsel::kProvMarca) = QStringLiteral("1");
        d.provincias(1, RutinasDorsel::kProvCoeficiente) = QStringLiteral("100");
        d.provincias(1, RutinasDorsel::kProvSituacion) = QStringLiteral("1");
        // Each partner holds number, name and share, in that order. 60 and 40 make the required
        // 100.
        d.integrantes = {
            {QStringLiteral("0000021"), QStringLiteral("Socio Uno"), QStringLiteral("60")},
            {QStringLiteral("0000022"), QStringLiteral("Socio Dos"), QStringLiteral("40")}};
    }

    ClsProveedo m_proveedor;
    DatosProveedor m_datos;
};

// One case for Controlo: preparo spoils one thing in a supplier that passes every check, and foco
// is the place expected back, made of the tab, the field and, for repeated fields, the index. An
// empty foco means that the supplier is accepted.
struct CasoControlProveedor
{
    const char *nombre;
    // The connection is passed along for the cases that need rows in the company, such as a
    // voucher.
    std::function<void(ClsProveedo &, DatosProveedor &, clsConexion &)> preparo;
    // The answers are given in this order to the questions asked.
    QList<Respuesta> respuestas;
    std::optional<FocoProveedor> foco;
    const char *mensaje; // the beginning of the last message shown; nullptr: none
};

TEST_P(GrabacionProveedores, EachCheckInItsOrderSendsTheFocusWhereTheUserMustCorrect)
{
    // The two pointers are captured by value; they point to string literals, so they outlive the
    // lambda that made them.
    const auto campo = [](const char *c, const char *v) {
        return [c, v](ClsProveedo &p, DatosProveedor &, clsConexion &) {
            p.setPropiedad(QString::fromLatin1(c), QString::fromUtf8(v));
        };
    };
    // The calculation form 2 is what makes Controlo look at the jurisdictions at all. The limit
    // includes 100: a coefficient of 100 passes and 100.0001 is refused.
    const auto percibo = [](const char *coeficiente, const char *situacion) {
        return [coeficiente, situacion](ClsProveedo &p, DatosProveedor &d, clsConexion &) {
            p.setCALCPIBPR(QStringLiteral("2"));
            d.provincias(0, RutinasDorsel::kProvMarca) = QStringLiteral("1");
            d.provincias(0, RutinasDorsel::kProvCoeficiente) = QString::fromLatin1(coeficiente);
            d.provincias(0, RutinasDorsel::kProvSituacion) = QString::fromLatin1(situacion);
        };
    };
    const auto vune = [](const char *numero, const char *razon, const char *cuit) {
        return [=](ClsProveedo &p, DatosProveedor &, clsConexion &) {
            // The global set here lasts beyond the case, which is why the loop clears it before
            // the next one.
            DatosGenerales.NMOD = QStringLiteral("VUNE");
            p.setNUMERO(QString::fromLatin1(numero));
            p.setRAZONSOC(QString::fromLatin1(razon));
            p.setCuit(QString::fromLatin1(cuit));
        };
    };
    // Cases with a null message must send the focus back, or accept, without showing any dialog.
    // Most spoil a single field, so that no earlier check can answer in place of the one tested.
    const CasoControlProveedor casos[] = {
        {"sin numero", campo("NUMERO", " "), {}, FocoProveedor{1, CampoProveedor::Numero}, nullptr},
        {"sin razon social",
         campo("RAZONSOC", ""),
         {},
         FocoProveedor{1, CampoProveedor::RazonSocial},
         nullptr},
        {"sin cuit en Argentina",
         campo("CUIT", ""),
         {},
         FocoProveedor{1, CampoProveedor::Cuit},
         nullptr},
        {"sin cuit en Paraguay",
         [](ClsProveedo &p, DatosProveedor &, clsConexion &) {
             DatosGenerales.PAIS = QStringLiteral("P");
             p.setCuit({});
         },
         {},
         std::nullopt,
         nullptr},
        {"sin transporte",
         campo("TRANSPORTE", ""),
         {},
         FocoProveedor{1, CampoProveedor::Transporte},
         nullptr},
        {"sin provincia",
         campo("PROVINCIA", ""),
         {},
         FocoProveedor{1, CampoProveedor::Provincia},
         nullptr},
        {"sin impuesto",
         campo("IMPUESTO", ""),
         {},
         FocoProveedor{1, CampoProveedor::CodImpuesto},
         nullptr},
        {"sin codigo factura",
         campo("CODFACT", ""),
         {},
         FocoProveedor{1, CampoProveedor::CodFactura},
         nullptr},
        {"sin condicion",
         campo("CONDCPA", ""),
         {},
         FocoProveedor{1, CampoProveedor::CondVenta},
         nullptr},
        {"sin tipo de documento",
         campo("CODIGOCUIT", ""),
         {},
         FocoProveedor{1, CampoProveedor::CodCuit},
         nullptr},
        {"sin tipo de documento que no se ofrece",
         [](ClsProveedo &p, DatosProveedor &d, clsConexion &) {
             p.setCodigoCUIT({});
             // A document type that the window does not offer cannot be asked of the user, so the
             // empty field is accepted.
             d.codigoCuitOfrecido = false;
         },
         {},
         std::nullopt,
         nullptr},
        {"sin clasificacion",
         campo("SERVICIOS", ""),
         {},
         FocoProveedor{1, CampoProveedor::Clasificacion},
         nullptr},
        {"sin regimen de ganancias",
         campo("RETGAN", ""),
         {},
         FocoProveedor{2, CampoProveedor::Ganancias},
         nullptr},
        {"jurisdiccion sin regimen",
         [](ClsProveedo &p, DatosProveedor &, clsConexion &) {
             // The first jurisdiction has its regime, the second is empty and is passed over, and
             // the third lacks its regime. The index expected is 2, as it counts from zero.
             p.setJURISDICCION1(QStringLiteral("BA"));
             p.setCODIGOIB1(QStringLiteral("A"));
             p.setJURISDICCION3(QStringLiteral("CF"));
         },
         {},
         FocoProveedor{2, CampoProveedor::RegimenIB, 2},
         nullptr},
        {"retenciones cerradas no se exigen",
         [](ClsProveedo &p, DatosProveedor &d, clsConexion &) {
             // An empty RETGAN and a jurisdiction without a regime are each refused above. With
             // the withholdings closed to the user neither is demanded, as he could not correct
             // them.
             p.setRETGAN({});
             p.setJURISDICCION2(QStringLiteral("BA"));
             d.retencionesHabilitadas = false;
         },
         {},
         std::nullopt,
         nullptr},
        {"impuesto cambiado con comprobantes",
         [](ClsProveedo &p, DatosProveedor &d, clsConexion &cn) {
             d.modo = QStringLiteral("M");
             d.impuestoMostrado = QStringLiteral("RI");
             p.setIMPUESTO(QStringLiteral("MO"));
             // The voucher belongs to 0000001, the number completo gives. Together with mode M and
             // a tax code other than the one shown, it makes the change refused; the next case
             // drops the voucher and passes.
             ASSERT_TRUE(cn.Execute(
                 QStringLiteral("INSERT INTO CTAPROCOMP (PROVEEDOR,NROINTERNO,CODIGO) VALUES "
                                "('0000001','000100000001','FA')")));
         },
         {},
         FocoProveedor{1, CampoProveedor::CodImpuesto},
         "El Proveedor tiene Movimientos en Cuenta Corriente, No puede modificar el Código de "
         "Impuesto.Si el Proveedor"},
        {"impuesto cambiado sin comprobantes",
         [](ClsProveedo &p, DatosProveedor &d, clsConexion &) {
             d.modo = QStringLiteral("M");
             d.impuestoMostrado = QStringLiteral("RI");
             p.setIMPUESTO(QStringLiteral("MO"));
         },
         {},
         std::nullopt,
         nullptr},
        {"VUNE con el numero correcto",
         vune("LUNA678", "Luna Verde S.A.", "30-12345678-9"),
         {},
         std::nullopt,
         nullptr},
        {"VUNE con otro numero",
         vune("LUNA999", "Luna Verde S.A.", "30-12345678-9"),
         {},
         FocoProveedor{1, CampoProveedor::Numero},
         "El código del proveedor no es el correcto. Deberia ser LUNA678"},
        {"VUNE con un cuit corto",
         vune("LUNA", "Luna Verde S.A.", "3012"),
         {},
         FocoProveedor{1, CampoProveedor::Numero},
         "El código del proveedor no es el correcto."},
        {"digito verificador incorrecto cancelado",
         [](ClsProveedo &p, DatosProveedor &, clsConexion &) {
             // Type 80 has its check digit verified. For 20-12345678 the weighted sum is 148,
             // whose remainder by 11 is 5, so the digit should be 6 and not 0.
             p.setCodigoCUIT(QStringLiteral("80"));
             p.setCuit(QStringLiteral("20-12345678-0"));
         },
         {Respuesta::Cancelar},
         FocoProveedor{1, CampoProveedor::Cuit},
         "Dígito Verificador Incorrecto."},
        {"cuit de otro proveedor rechazado",
         campo("CUIT", "20-12345678-6"),
         {Respuesta::No},
         FocoProveedor{1, CampoProveedor::Cuit},
         "C.U.I.T. existente en el proveedor\n0000009 Vecino S.A.\n\nDesea Continuar?"},
        {"ingresos brutos sin numero cancelado",
         [](ClsProveedo &p, DatosProveedor &, clsConexion &) {
             // A calculation form without a gross income number raises a question, and cancelling
             // it sends the focus to that number.
             p.setIGRBRT({});
             p.setCALCPIBPR(QStringLiteral("1"));
         },
         {Respuesta::Cancelar},
         FocoProveedor{1, CampoProveedor::IngrBrutos},
         "No se ha ingresado el Número de IIBB."},
        {"coeficientes de cien", percibo("100", "2"), {}, std::nullopt, nullptr},
        {"coeficientes por encima de cien",
         percibo("100.0001", "2"),
         {},
         FocoProveedor{4, CampoProveedor::Provincias},
         "La Suma de los Coeficientes"},
        {"provincia sin situacion",
         percibo("50", ""),
         {},
         FocoProveedor{4, CampoProveedor::Provincias},
         "No se ingreso la Situación para la Provincia "},
        {"numero existente",
         campo("NUMERO", "0000009"),
         {},
         FocoProveedor{1, CampoProveedor::Numero},
         "Proveedor 0000009 Existente."},
    };
    for (const CasoControlProveedor &caso : casos) {
        SCOPED_TRACE(caso.nombre);
        // A voucher inserted by one case would block a later change of tax code. The connection
        // supplies the engine's wording of the delete.
        ejecuto(ConexionGestion->DeleteFrom + QStringLiteral(" CTAPROCOMP"));
        DatosGenerales.PAIS.clear();
        DatosGenerales.NMOD.clear();
        completo(m_proveedor);
        // Each case works on a copy, so marks and flags set by one do not reach the next.
        DatosProveedor datos = m_datos;
        caso.preparo(m_proveedor, datos, *ConexionGestion);
        // The messages of the previous case are dropped before the new answers are queued, so that
        // the last message examined belongs to this case.
        dialogos.olvido();
        for (Respuesta r : caso.respuestas)
            dialogos.respondo(r);
        EXPECT_EQ(GrabacionProveedor::Controlo(m_proveedor, datos), caso.foco);
        if (caso.mensaje) {
            ASSERT_FALSE(dialogos.mostrados().isEmpty());
            EXPECT_TRUE(
                dialogos.mostrados().last().texto.startsWith(QString::fromUtf8(caso.mensaje)))
                << dialogos.mostrados().last().texto.toStdString();
        } else {
            // Without an expected message any dialog is a failure, even when the focus is right.
            EXPECT_TRUE(dialogos.mostrados().isEmpty())
                << dialogos.mostrados().value(0).texto.toStdString();
        }
    }
    EXPECT_TRUE(finales.isEmpty());
}

TEST_P(GrabacionProveedores, PerceptionChecksRunOnlyWithACalculationForm)
{
    // completo leaves the calculation form at N, so the coefficient of 160 passes, though percibo
    // shows that anything over 100 is refused once a form is chosen.
    completo(m_proveedor);
    m_datos.provincias(0, RutinasDorsel::kProvMarca) = QStringLiteral("1");
    m_datos.provincias(0, RutinasDorsel::kProvCoeficiente) = QStringLiteral("160");
    EXPECT_EQ(GrabacionProveedor::Controlo(m_proveedor, m_datos), std::nullopt);
    EXPECT_TRUE(dialogos.mostrados().isEmpty());
}

TEST_P(GrabacionProveedores, ANewSupplierOnTheGarnishmentListIsAskedAboutOnlyWhenNew)
{
    // Last month's list in the company folder, holding the new supplier's tax id.
    QTemporaryDir carpeta;
    // The company folder is a global: the old value is kept here and put back at the end of the
    // test.
    const QString antes = std::exchange(DirectorioEmpresaActual, carpeta.path() + u'/');
    // The name carries the previous month, so a run in March 2024 would look for
    // Padron_202402.txt.
    QFile lista(DirectorioEmpresaActual + QStringLiteral("Padron_") +
                QDate::currentDate().addMonths(-1).toString(QStringLiteral("yyyyMM")) +
                QStringLiteral(".txt"));
    ASSERT_TRUE(lista.open(QIODevice::WriteOnly));
    // The second of the three pieces is the tax id of completo without its hyphens. The pieces
    // take 8, 11 and 13 characters, and the line is filled up to 152.
    lista.write(QByteArray("20240301"
                           "30712345671"
                           "0000000123456")
                    .leftJustified(152, 'x') +
                "\r\n");
    // Closing writes the buffered line to disk before Controlo reads the list.
    lista.close();
    const struct
    {
        const char *modo;
        QList<Respuesta> respuestas;
        std::optional<FocoProveedor> foco;
    } casos[] = {{"N", {Respuesta::No}, FocoProveedor{1, CampoProveedor::Numero}},
                 {"N", {Respuesta::Si}, std::nullopt},
                 {"M", {}, std::nullopt}};
    // For a new supplier, No sends the focus to the number and Yes lets it pass. In mode M the
    // same tax id raises no question.
    for (const auto &c : casos) {
        SCOPED_TRACE(c.modo);
        completo(m_proveedor);
        DatosProveedor datos = m_datos;
        datos.modo = QString::fromLatin1(c.modo);
        // The shown tax code equals the record's, so the check on a changed tax code has no part
        // in the M case.
        datos.impuestoMostrado = m_proveedor.IMPUESTO();
        dialogos.olvido();
        for (Respuesta r : c.respuestas)
            dialogos.respondo(r);
        EXPECT_EQ(GrabacionProveedor::Controlo(m_proveedor, datos), c.foco);
        // The number of dialogs must match the number of answers, which for the modification means
        // none.
        ASSERT_EQ(dialogos.mostrados().size(), c.respuestas.size());
        if (!c.respuestas.isEmpty()) {
            EXPECT_TRUE(
                dialogos.mostrados()[0].texto.startsWith(QStringLiteral("Proveedor Embargado")));
        }
    }
    DirectorioEmpresaActual = antes;
}

TEST_P(GrabacionProveedores, AnOccasionalSupplierLosesItsAuthorisationAndTheFormItsBlank)
{
    completo(m_proveedor);
    m_proveedor.setNUMERO(QStringLiteral("9900001"));
    m_proveedor.setVTOCAI(QDate(2030, 1, 31));
    m_proveedor.setCALCPIBPR({});
    // Controlo does more than check: it changes the record it is given. For this number it clears
    // the authorisation and its expiry date, and it turns a blank calculation form into N.
    ASSERT_EQ(GrabacionProveedor::Controlo(m_proveedor, m_datos), std::nullopt);
    EXPECT_TRUE(m_proveedor.Cai().isEmpty());
    EXPECT_FALSE(m_proveedor.VTOCAI().isValid());
    EXPECT_EQ(m_proveedor.CALCPIBPR(), QStringLiteral("N"));
    // Any other number keeps them.
    completo(m_proveedor);
    ASSERT_EQ(GrabacionProveedor::Controlo(m_proveedor, m_datos), std::nullopt);
    EXPECT_EQ(m_proveedor.Cai(), QStringLiteral("12345678901234"));
}

TEST_P(GrabacionProveedores, ATaxIdHeldAsTypedOrAsDigitsIsAskedAboutAndBound)
{
    // The same tax id is now stored twice, with hyphens under 0000008 and as digits under 0000009,
    // so each way of searching finds a different supplier.
    ejecuto(QStringLiteral("INSERT INTO PROVEEDO (NUMERO,RAZONSOC,CUIT) VALUES "
                           "('0000008','Con Guiones','20-12345678-6')"));
    completo(m_proveedor);
    m_proveedor.setCuit(QStringLiteral("20-12345678-6"));
    // One answer for each duplicate found; a single question would leave the second answer unused
    // and fail the count below.
    dialogos.respondo(Respuesta::Si);
    dialogos.respondo(Respuesta::Si);
    EXPECT_EQ(GrabacionProveedor::Controlo(m_proveedor, m_datos), std::nullopt);
    ASSERT_EQ(dialogos.mostrados().size(), 2) << "as typed, then by its digits";
    EXPECT_TRUE(dialogos.mostrados()[0].texto.contains(QStringLiteral("0000008 Con Guiones")));
    EXPECT_TRUE(dialogos.mostrados()[1].texto.contains(QStringLiteral("0000009 Vecino S.A.")));

    // A tax id holding an apostrophe is a value, not part of the statement.
    dialogos.olvido();
    completo(m_proveedor);
    m_proveedor.setCuit(QStringLiteral("1' OR '1'='1"));
    EXPECT_EQ(GrabacionProveedor::Controlo(m_proveedor, m_datos), std::nullopt);
    EXPECT_TRUE(dialogos.mostrados().isEmpty());
    EXPECT_TRUE(finales.isEmpty());
}

TEST_P(GrabacionProveedores, ANewSupplierIsWrittenWithItsRowsAndAuditedAfterTheCommit)
{
    completo(m_proveedor);
    // With a calculation form the jurisdiction checks run, and the row marked by conFilas passes
    // them with coefficient 100 and situation 1.
    m_proveedor.setCALCPIBPR(QStringLiteral("1"));
    conFilas(m_datos);
    ASSERT_EQ(GrabacionProveedor::Controlo(m_proveedor, m_datos), std::nullopt);
    ASSERT_TRUE(GrabacionProveedor::Grabo(m_proveedor, m_datos));
    // Only the marked jurisdiction is written, so 02 appears and 01 does not. The test sets none
    // of the edited flags: a new supplier has its lists written without them.
    EXPECT_EQ(tablas(QStringLiteral("0000001")),
              (QStringList{QStringLiteral("0000001|Ferretería O'Brien|1|12345678901234"),
                           QStringLiteral("AP|pagos@obrien.com;OC|compras@obrien.com"),
                           QStringLiteral("02|100"), QStringLiteral("0000021|60;0000022|40"),
                           QStringLiteral("PR|N|0000001")}));
    // The details are a long text, so the test looks for one column name in it and for the table
    // at the end of the row.
    const QStringList detalles = filas(QStringLiteral("SELECT DETALLES,TABLA FROM AUDITA"));
    ASSERT_EQ(detalles.size(), 1);
    EXPECT_TRUE(detalles[0].contains(QStringLiteral("RAZONSOC"))) << detalles[0].toStdString();
    EXPECT_TRUE(detalles[0].endsWith(QStringLiteral("|PROVEEDO")));
    EXPECT_TRUE(finales.isEmpty());
}

TEST_P(GrabacionProveedores, ACopyTakesTheThreeListsOfTheSupplierItCameFrom)
{
    // The window shows the supplier, then copies it: the record starts anew with a new number,
    // the lists read stay in the fields and are saved for the new supplier.
    leoParaModificar(m_proveedor, m_datos, QStringLiteral("0000009"));
    m_datos.provincias(0, RutinasDorsel::kProvSituacion) = QStringLiteral("1");
    // The name is taken out before completo empties the record.
    const QString nombre = m_proveedor.RAZONSOC();
    completo(m_proveedor);
    m_proveedor.setRAZONSOC(nombre);
    m_proveedor.setNUMERO(QStringLiteral("0000010"));
    m_proveedor.setCuit(QStringLiteral("30-70000000-1"));
    m_proveedor.setCALCPIBPR(QStringLiteral("1"));
    // Mode N makes the lists read from 0000009 be written under the new number, although they have
    // not been edited.
    m_datos.modo = QStringLiteral("N");
    ASSERT_EQ(GrabacionProveedor::Controlo(m_proveedor, m_datos), std::nullopt);
    ASSERT_TRUE(GrabacionProveedor::Grabo(m_proveedor, m_datos));
    const QStringList nuevo = tablas(QStringLiteral("0000010"));
    EXPECT_EQ(nuevo[1], QStringLiteral("OC|v@vecino.com"));
    EXPECT_EQ(nuevo[2], QStringLiteral("01|100"));
    EXPECT_EQ(nuevo[3], QStringLiteral("0000021|100"));
    // The supplier copied keeps its own.
    EXPECT_EQ(tablas(QStringLiteral("0000009"))[3], QStringLiteral("0000021|100"));
}

TEST_P(GrabacionProveedores, ChangingOnlyAnEmailOrAPartnerStampsTheModification)
{
    for (const char *cambio : {"mail", "integrante"}) {
        SCOPED_TRACE(cambio);
        // The stamp is cleared on each turn, because the save of the first turn has already filled
        // it.
        ejecuto(QStringLiteral("UPDATE PROVEEDO SET USRMOD=NULL,FECMOD=NULL"));
        DatosProveedor datos = m_datos;
        leoParaModificar(m_proveedor, datos, QStringLiteral("0000009"));
        if (QLatin1String(cambio) == QLatin1String("mail")) {
            datos.mails[0][1] = QStringLiteral("nuevo@vecino.com");
            // The flag tells Grabo that the list was touched; the supplier's own columns are
            // unchanged in this test.
            datos.mailsEditados = true;
        } else {
            // The names may be left blank, as PROVPARSOC is filled with the supplier, the member
            // and the share.
            datos.integrantes = {{QStringLiteral("0000021"), QString(), QStringLiteral("50")},
                                 {QStringLiteral("0000022"), QString(), QStringLiteral("50")}};
            datos.integrantesEditados = true;
        }
        ASSERT_TRUE(GrabacionProveedor::Grabo(m_proveedor, datos));
        // A new record is read from the table, so the stamp examined is the stored one and not a
        // value left in memory.
        ClsProveedo leido;
        leido.setConexionActiva(*ConexionGestion);
        ASSERT_TRUE(leido.Leer(QStringLiteral("0000009")));
        EXPECT_EQ(leido.USRMOD(), QStringLiteral("COMPRAS"));
        EXPECT_TRUE(leido.FECMOD().isValid());
    }
    // The e-mail saved on the first turn is still there after the second, which changed just the
    // partners.
    EXPECT_EQ(tablas(QStringLiteral("0000009"))[1], QStringLiteral("OC|nuevo@vecino.com"));
    EXPECT_EQ(tablas(QStringLiteral("0000009"))[3], QStringLiteral("0000021|50;0000022|50"));
}

// Every statement of a modification that writes all four tables fails in turn: none leaves a
// row changed, and the record keeps what was typed for another attempt.
TEST_P(GrabacionProveedores, AFailureAtAnyWriteLeavesTheFourTablesAsTheyWere)
{
    // The fifth place holds the audit rows, so comparing with this list later also shows that a
    // failed save was not audited.
    const QStringList antes = tablas(QStringLiteral("0000009"));
    // The supplier is read again before each attempt, since the last one left the record with the
    // typed values that had not been saved.
    const auto preparo = [this](DatosProveedor &d) {
        leoParaModificar(m_proveedor, d, QStringLiteral("0000009"));
        m_proveedor.setRAZONSOC(QStringLiteral("Vecino Renovado S.A."));
        m_proveedor.setCALCPIBPR(QStringLiteral("1"));
        conFilas(d);
        d.mailsEditados = d.provinciasEditadas = d.integrantesEditados = true;
    };
    int fallidas = 0;
    // The loop has no upper limit: it makes statement 1 fail, then 2, then 3, and ends when the
    // save succeeds. A statement added to the save is therefore covered without changing the test.
    for (int enesima = 1;; ++enesima) {
        SCOPED_TRACE(enesima);
        DatosProveedor datos = m_datos;
        preparo(datos);
        dialogos.olvido();
        dialogos.respondo(Respuesta::No); // another workstation's change: keep what was typed
        bool grabado = false;
        {
            // The failing connection lives only in this block, so the tables are read back
            // afterwards through the normal one.
            ConexionQueFalla falla(*ConexionGestion, enesima);
            grabado = bool(GrabacionProveedor::Grabo(m_proveedor, datos));
            // Past the commit only the audit row is written, which never undoes a save.
            if (grabado) {
                // A save that succeeds while a statement failed is accepted only if that statement
                // was the audit insert.
                EXPECT_TRUE(!falla.fallo() ||
                            falla.sentencias().last().contains(QStringLiteral("AUDITA")))
                    << falla.sentencias().last().toStdString();
                break;
            }
        }
        ++fallidas;
        EXPECT_FALSE(grabado);
        EXPECT_EQ(tablas(QStringLiteral("0000009")), antes);
        EXPECT_EQ(m_proveedor.RAZONSOC(), QStringLiteral("Vecino Renovado S.A."));
    }
    EXPECT_GT(fallidas, 6) << "the record and each of the three tables' rows";
    // The audit row is left out with mid, as it may be the very statement that failed on the last
    // turn. Province 01 was there before and 02 comes from conFilas.
    EXPECT_EQ(
        tablas(QStringLiteral("0000009")).mid(0, 4),
        (QStringList{QStringLiteral("0000009|Vecino Renovado S.A.|1|"),
                     QStringLiteral("AP|pagos@obrien.com;OC|compras@obrien.com"),
                     QStringLiteral("01|100;02|100"), QStringLiteral("0000021|60;0000022|40")}));
    EXPECT_TRUE(finales.isEmpty());
}

// Two workstations modify the supplier at once: a partner the other added meanwhile stays, and
// a partner both changed refuses the second save, which says so and writes nothing.
TEST_P(GrabacionProveedores, APartnerAnotherWorkstationChangedMeanwhileIsNeverOverwritten)
{
    OtroPuesto otro(*base);
    ASSERT_TRUE(otro.abierta()) << otro.error().toStdString();
    DatosProveedor suyos = m_datos;
    ClsProveedo suyo;
    // Both workstations read the share of 100 before either saves, which is what makes the second
    // save a conflict.
    leoParaModificar(m_proveedor, m_datos, QStringLiteral("0000009"));
    otro.actuo([&] { leoParaModificar(suyo, suyos, QStringLiteral("0000009")); });

    suyos.integrantes[0][2] = QStringLiteral("70");
    suyos.integrantesEditados = true;
    // Grabo does not check that the shares make 100, so 70 alone is saved; that rule is tested
    // with Integrantes::Acepto below.
    otro.actuo([&] { ASSERT_TRUE(GrabacionProveedor::Grabo(suyo, suyos)); });
    m_datos.integrantes[0][2] = QStringLiteral("80");
    m_datos.integrantesEditados = true;
    dialogos.respondo(Respuesta::No);
    // The result converts to bool and also tells why the save failed, so a caller can tell a
    // conflict from an error.
    const auto segundo = GrabacionProveedor::Grabo(m_proveedor, m_datos);
    EXPECT_FALSE(segundo);
    EXPECT_TRUE(segundo.porOtroPuesto());
    EXPECT_TRUE(dialogos.mostrados().last().texto.startsWith(
        QStringLiteral("Otro puesto modificó el Proveedor 0000009 mientras lo editaba")))
        << dialogos.mostrados().last().texto.toStdString();
    EXPECT_EQ(tablas(QStringLiteral("0000009"))[3], QStringLiteral("0000021|70"));
}

// Another workstation's gross-income registry update gives the supplier a new retention rate
// while it is being edited here: a save that changed other fields keeps the update's rate; one
// that changed the rate too is refused, writing nothing.
TEST_P(GrabacionProveedores, ARegistryUpdateElsewhereKeepsItsRateAgainstAnEditHere)
{
    QTemporaryDir carpeta;
    const QString padron = carpeta.filePath(QStringLiteral("padron.txt"));
    {
        QFile f(padron);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        // The line names the neighbour by the digits of his tax id and gives a rate of 2,50, read
        // back below as 2.5. The file is closed at the end of the block, before the update reads
        // it.
        f.write("01122026;01012027;31012027;20123456786;D;N;N;0,00;2,50;01;02\r\n");
    }
    // Each call opens a second workstation of its own and runs the whole update inside it. The
    // update reports to a listing, which has to be opened before Proceso receives it.
    const auto actualizo = [&] {
        OtroPuesto otro(*base);
        ASSERT_TRUE(otro.abierta()) << otro.error().toStdString();
        otro.actuo([&] {
            RegistroListado r;
            r.Destino = QStringLiteral("A");
            r.Ruta = carpeta.filePath(QStringLiteral("novedades.txt"));
            RutinasImpresion::AbroListado(r);
            ASSERT_TRUE(ActualizacionAlicuotasIIBB::Proceso(
                {ActualizacionAlicuotasIIBB::Miembro::RetencionBsAs, padron, QStringLiteral("4"),
                 false},
                r));
        });
    };
    // Rate and name are joined into one text, so a single comparison shows which of the two
    // changes reached the table.
    const auto alicuota = []() -> QString {
        Recordset rst = LecturaDe(*ConexionGestion,
                                  QStringLiteral("SELECT RETIIBBBA,RAZONSOC FROM PROVEEDO WHERE "
                                                 "NUMERO='0000009'"));
        return QString::number(rst.Fields(0).toDouble()) + QLatin1Char('|') +
               rst.Fields(1).toString().trimmed();
    };
    // The record read here holds rate 1 and the table then gets 2.5. With just the name edited,
    // both changes end up stored; with the rate typed as 4 as well, the save is refused and the
    // new name is not written either.
    for (const bool tocoAlicuota : {false, true}) {
        SCOPED_TRACE(tocoAlicuota ? "the rate edited too" : "the name edited");
        // The turn before has changed the row, so rate and name are put back before reading.
        ejecuto(QStringLiteral("UPDATE PROVEEDO SET RETIIBBBA=1,RAZONSOC='Vecino S.A.' WHERE "
                               "NUMERO='0000009'"));
        leoParaModificar(m_proveedor, m_datos, QStringLiteral("0000009"));
        actualizo();
        // This makes sure that the update really reached the table; otherwise the save would meet
        // no conflict and the turn would prove nothing.
        ASSERT_EQ(alicuota(), QStringLiteral("2.5|Vecino S.A."));
        m_proveedor.setRAZONSOC(QStringLiteral("Vecino Nuevo S.A."));
        if (tocoAlicuota)
            m_proveedor.setRETIIBBBA(4);
        dialogos.respondo(Respuesta::No);
        const auto grabado = GrabacionProveedor::Grabo(m_proveedor, m_datos);
        EXPECT_EQ(bool(grabado), !tocoAlicuota);
        EXPECT_EQ(alicuota(), tocoAlicuota ? QStringLiteral("2.5|Vecino S.A.")
                                           : QStringLiteral("2.5|Vecino Nuevo S.A."));
        if (tocoAlicuota) {
            EXPECT_TRUE(dialogos.mostrados().last().texto.startsWith(
                QStringLiteral("Otro puesto modificó el Proveedor 0000009")))
                << dialogos.mostrados().last().texto.toStdString();
        }
        // An answer left unused by the turn that saves must not serve the next one.
        dialogos.sinRespuestas();
    }
}

TEST_P(GrabacionProveedores, ADeletionIsRefusedByEachTableThatNamesTheSupplier)
{
    ejecuto(QStringLiteral("INSERT INTO PROVEEDO (NUMERO,RAZONSOC) VALUES ('0000005','Con')"));
    // Each insert names 0000005 in one table. In RETENCIO it stands as the member, INTEGRANTE,
    // under another supplier, and that is enough to refuse the deletion.
    const std::pair<const char *, const char *> impiden[] = {
        {"INSERT INTO CTAPRO (PROVEEDOR,CABEZA,CODCABEZA,APLICADO,CODAPLICAD) VALUES "
         "('0000005','000100000001','FA','000000000000','FA')",
         " Con Movimientos en Cuenta Corriente. No puede ser Eliminado."},
        {"INSERT INTO OCCABEZA (PROVEEDOR,NUMERO) VALUES ('0000005','000100000001')",
         " Con Ordenes de Compra. No puede ser Eliminado."},
        {"INSERT INTO OPCABEZA (PROVEEDOR,NUMERO) VALUES ('0000005','000100000001')",
         " Con Ordenes de Pagos Transitorias. No puede ser Eliminado."},
        {"INSERT INTO RETENCIO (TIPO,PROVEEDOR,FECRETEN,NRORETEN,INTEGRANTE) VALUES "
         "('S','0000001','2024-03-01','000100000001','0000005')",
         " Con Retenciones. No puede ser Eliminado."},
        {"INSERT INTO OIITEMS (ORDENIMP,SECUENCIA,HISTORICO,ITEM,PROVEEDOR) VALUES "
         "('00000001','01','00','001','0000005')",
         " Con Ordenes de Importación. No puede ser Eliminado."}};
    for (const auto &[insercion, mensaje] : impiden) {
        SCOPED_TRACE(mensaje);
        ejecuto(QString::fromLatin1(insercion));
        dialogos.olvido();
        EXPECT_FALSE(GrabacionProveedor::Elimino(m_proveedor, QStringLiteral("0000005")));
        ASSERT_EQ(dialogos.mostrados().size(), 1) << "refused before the question";
        EXPECT_EQ(dialogos.mostrados()[0].texto,
                  QStringLiteral("Proveedor 0000005") + QString::fromUtf8(mensaje));
        // The third word of the insert is the table, CTAPRO in the first case. Its rows are
        // deleted so that the next case is refused by its own table alone.
        const QString tabla = QString::fromLatin1(insercion).section(QLatin1Char(' '), 2, 2);
        ejecuto(ConexionGestion->DeleteFrom + QLatin1Char(' ') + tabla);
    }
    // A refused deletion leaves no trace in the audit.
    EXPECT_TRUE(filas(QStringLiteral("SELECT CLAVE FROM AUDITA")).isEmpty());
}

TEST_P(GrabacionProveedores, DeletingAsksThenTakesTheRowsAlongAndIsAudited)
{
    // Answering No must leave the supplier and its rows in place; the same deletion is then
    // repeated with Yes.
    dialogos.respondo(Respuesta::No);
    EXPECT_FALSE(GrabacionProveedor::Elimino(m_proveedor, QStringLiteral("0000009")));
    EXPECT_EQ(dialogos.mostrados().last().texto,
              QStringLiteral("Está seguro que desea eliminar el Proveedor\n0000009 Vecino S.A."));
    EXPECT_EQ(tablas(QStringLiteral("0000009"))[3], QStringLiteral("0000021|100"));

    dialogos.respondo(Respuesta::Si);
    EXPECT_TRUE(GrabacionProveedor::Elimino(m_proveedor, QStringLiteral("0000009")));
    // The first four places are empty, as the e-mails, jurisdictions and partners go with the
    // supplier, and one audit row with operation E remains.
    EXPECT_EQ(tablas(QStringLiteral("0000009")),
              (QStringList{{}, {}, {}, {}, QStringLiteral("PR|E|0000009")}));
}

// Another workstation posts a voucher of the supplier while this one's deletion waits for its
// transaction: the deletion checks once it holds the account, and refuses.
TEST_P(GrabacionProveedores, ASupplierAnotherWorkstationPostsForMeanwhileIsNotDeleted)
{
    // The other connection posts the voucher in a transaction of its own and holds it open while
    // the deletion below begins.
    Bloqueador otro(*base, *ConexionGestion, [](clsConexion &cn) {
        return cn.Execute(QStringLiteral(
            "INSERT INTO CTAPRO (PROVEEDOR,CABEZA,CODCABEZA,APLICADO,CODAPLICAD) VALUES "
            "('0000009','000100000001','FA','000000000000','FA')"));
    });
    ASSERT_TRUE(otro.bloquea());
    // The deletion gets as far as its question, since the voucher is not committed yet. The
    // refusal must then come from a check repeated inside the transaction; checking just once at
    // the start would delete a supplier with a voucher.
    dialogos.respondo(Respuesta::Si);
    EXPECT_FALSE(GrabacionProveedor::Elimino(m_proveedor, QStringLiteral("0000009")));
    // The other transaction must really have been committed, otherwise the refusal would prove
    // nothing.
    EXPECT_TRUE(otro.confirmo());
    EXPECT_EQ(filas(QStringLiteral("SELECT NUMERO FROM PROVEEDO WHERE NUMERO='0000009'")),
              QStringList{"0000009"});
    EXPECT_TRUE(dialogos.mostrados().last().texto.endsWith(
        QStringLiteral(" Con Movimientos en Cuenta Corriente. No puede ser Eliminado.")));
    EXPECT_TRUE(filas(QStringLiteral("SELECT CLAVE FROM AUDITA")).isEmpty());
}

TEST_P(GrabacionProveedores, ARenumberingIsAuditedWithTheNewNumber)
{
    // Both numbers arrive with spaces and are stored trimmed, the old one as the key and the new
    // one in the details.
    GrabacionProveedor::AuditoRenumeracion(QStringLiteral(" 0000009 "), QStringLiteral("0000010 "));
    EXPECT_EQ(filas(QStringLiteral("SELECT MENU,OPERACION,CLAVE,DETALLES,TABLA FROM AUDITA")),
              QStringList{QStringLiteral("PR|U|0000009|0000010|PROVEEDO")});
}

TEST(NumeroVuneProveedor, FourLettersOfTheNameAndThreeCharactersOfTheTaxId)
{
    // The letters skip spaces, digits and ñ, so " luña 2 verde" gives LUAV. The three characters
    // are the first of the last five as typed: 678-9 gives 678, while 56789, without the hyphen,
    // gives 567. A shorter name gives fewer letters, but a tax id under five characters gives no
    // number at all.
    const struct
    {
        const char *razon, *cuit, *numero;
    } casos[] = {{"Luna Verde S.A.", "30-12345678-9", "LUNA678"},
                 {" luña 2 verde", "30123456789", "LUAV567"},
                 {"Ab", "12345", "AB123"},
                 {"Luna Verde", "1234", ""}};
    for (const auto &c : casos)
        EXPECT_EQ(
            GrabacionProveedor::NumeroVune(QString::fromUtf8(c.razon), QString::fromLatin1(c.cuit)),
            QString::fromLatin1(c.numero))
            << c.razon;
}

TEST(IntegrantesProveedor, TheSharesMustMakeExactlyOneHundredAndNoMemberTwice)
{
    DialogosDePrueba dialogos;
    using Lista = RutinasDorsel::IntegrantesSociedad;
    // The members are numbered 0000001, 0000002 and so on in the order of their shares, which
    // keeps them distinct and seven characters long.
    const auto lista = [](std::initializer_list<const char *> partes) {
        Lista l;
        int i = 1;
        for (const char *p : partes)
            l.append({QStringLiteral("000000") + QString::number(i++), {}, QString::fromLatin1(p)});
        return l;
    };
    // 33,33 twice and 33,34 make 100, but three times 33,33 make 99,99 and are refused, so nothing
    // is rounded up. A blank share counts as zero. A list without members is accepted, and so is a
    // row without a number, whose share of 5 is ignored.
    const struct
    {
        const char *nombre;
        Lista lista;
        bool acepta;
    } casos[] = {
        {"tercios que suman cien", lista({"33,33", "33,33", "33,34"}), true},
        {"tercios iguales", lista({"33,33", "33,33", "33,33"}), false},
        {"uno sin participacion cuenta", lista({"100", ""}), true},
        {"solo sin participacion", lista({"0"}), false},
        {"ninguno", Lista{}, true},
        {"filas vacias", Lista{std::array<QString, 3>{{{}, {}, QStringLiteral("5")}}}, true}};
    for (const auto &c : casos) {
        dialogos.olvido();
        EXPECT_EQ(GrabacionProveedor::Integrantes::Acepto(c.lista, QStringLiteral("T")), c.acepta)
            << c.nombre;
        ASSERT_EQ(dialogos.mostrados().size(), c.acepta ? 0 : 1) << c.nombre;
        if (!c.acepta) {
            EXPECT_EQ(dialogos.mostrados().last().texto,
                      QStringLiteral("El total de las participaciones no es 100%."));
        }
    }

    // The list holds 0000001 in row 0 and 0000002 in row 1, so row 2 is a new one. Entering
    // 0000001 there repeats a member, while in row 0 it meets only itself and is admitted.
    const Lista socios = lista({"50", "50"});
    dialogos.olvido();
    EXPECT_FALSE(GrabacionProveedor::Integrantes::Admito(
        QStringLiteral("0000009"), socios, 2, QStringLiteral("0000001"), QStringLiteral("T")));
    EXPECT_EQ(dialogos.mostrados().last().texto, QStringLiteral("El integrante ya existe."));
    EXPECT_TRUE(GrabacionProveedor::Integrantes::Admito(
        QStringLiteral("0000009"), socios, 0, QStringLiteral("0000001"), QStringLiteral("T")))
        << "the member stays on its own row";
    // The member equals the supplier being edited, which is refused although it is not in the
    // list.
    EXPECT_FALSE(GrabacionProveedor::Integrantes::Admito(
        QStringLiteral("0000009"), socios, 2, QStringLiteral("0000009"), QStringLiteral("T")));
    EXPECT_EQ(dialogos.mostrados().last().texto,
              QStringLiteral("El proveedor no puede ser integrante de sí mismo."));
}

TMOX_MOTORES_DE_PRUEBA(GrabacionProveedores);

} // namespace
