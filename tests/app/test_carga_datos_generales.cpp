/*
 * Fills a company's TABLAS rows and a workstation's settings, runs
 * RutinasSarvel::CargoDatosGenerales, and compares the globals it leaves behind with what those
 * inputs should give. Inputs go in first, because the globals change only when the load runs; a
 * test that alters a row or setting afterwards loads again before looking. The settings live in a
 * temporary file named by an environment variable, and the fixture resets the shared globals so
 * that one test's company does not reach the next. The last tests cover reloading after rows are
 * deleted, the server's date and a read that fails.
 */
#include "ArchivoEmpresas.h"
#include "CargaDatosGenerales.h"
#include "Conexiones.h"
#include "DatosGenerales.h"
#include "Registro.h"
#include "RutinasBaseDatos.h"
#include "RutinasDorselAlicuotasVigentes.h"
#include "RutinasDorselNumeracion.h"
#include "ValoresEstacion.h"

#include "EmpresaDePrueba.h"

#include <QDate>
#include <QTemporaryDir>

#include <initializer_list>
#include <utility>

namespace {

// A FUNCION with texts at 1-based positions and blanks elsewhere.
QString funcion(std::initializer_list<std::pair<int, QString>> textos)
{
    // Each text replaces as many blanks as it has characters, so the row stays 100 long and later
    // positions do not shift. For example, {61, "kefeS"} fills indexes 60 to 64. A text must end
    // by position 100, or the row would grow.
    QString f(100, QLatin1Char(' '));
    for (const auto &[posicion, texto] : textos)
        f.replace(posicion - 1, texto.size(), texto);
    return f;
}

// Runs each test against a company database supplied by EmpresaDePrueba, with its own settings
// file and a general-data structure reset to its initial values.
class CargaDatosGenerales : public EmpresaDePrueba
{
protected:
    void SetUp() override
    {
        // The base goes first because base->carpeta() is needed below. A skip or a fatal failure
        // inside it returns only from the base's SetUp, so it has to be asked about here before
        // going on.
        EmpresaDePrueba::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        ASSERT_TRUE(registro.isValid());
        // Must be set before the first GraboRegistro or load of the test, so that settings are
        // written to and read from the temporary folder.
        qputenv("TMOX_REGISTRO", registro.filePath(QStringLiteral("Tmox7.ini")).toLocal8Bit());
        EmpresaActual = QStringLiteral("EMPRESA UNO");
        DirectorioEmpresaActual = base->carpeta();
        // The structure is global and a load leaves some fields alone when their row is absent, so
        // without this reset a value from an earlier test could pass for one just read.
        DatosGenerales = {};
    }
    void TearDown() override
    {
        qunsetenv("TMOX_REGISTRO");
        EmpresaActual.clear();
        DirectorioEmpresaActual.clear();
        EmpresaDePrueba::TearDown();
    }

    // Both values go through the quoting helpers because the texts may hold an apostrophe, as the
    // company name in the first test does; pasted in raw, it would end the SQL literal early.
    void fila(const QString &clave, const QString &f)
    {
        ejecuto(QStringLiteral("INSERT INTO TABLAS (CLAVE,FUNCION) VALUES (") +
                RutinasBaseDatos::ComillasSQL(clave) + QLatin1Char(',') +
                RutinasBaseDatos::ComillasSQLExactas(f) + QLatin1Char(')'));
    }
    // This workstation's value for the company under a "Varios\..." key.
    void deLaEmpresa(const QString &seccion, const QString &valor)
    {
        // The company is the entry and the setting's name is part of the section:
        // "Varios\Sucursal" with entry "EMPRESA UNO". A value for the whole workstation is laid
        // out differently, as section "Varios" with entry "Sucursal", so the two can coexist.
        Registry::GraboRegistro(QStringLiteral("Varios\\") + seccion, EmpresaActual, valor);
    }

    QTemporaryDir registro;
    // The word struct is required: the global variable has the same name as its type and hides it.
    // Being a reference, d shows the values of the latest load without being fetched again.
    struct DatosGenerales &d = DatosGenerales;
};

TEST_P(CargaDatosGenerales, LeeLasFilasEnOrdenYDerivaLoDemas)
{
    // The exchange rate is keyed by day, so the key has to be built from the current date for the
    // load to find it.
    const QString hoy = QDate::currentDate().toString(QStringLiteral("yyyyMMdd"));
    // Positions 61 to 64 give NMOD, which is expected in capitals: "kefe" becomes "KEFE". The "A"
    // at 70 is the country, and the load finishes with PAIS empty for it.
    fila(QStringLiteral("SI00100"), funcion({{1, QStringLiteral("Ferretería O'Brien S.A.")},
                                             {61, QStringLiteral("kefeS")},
                                             {70, QStringLiteral("A")}}));
    fila(QStringLiteral("SI00104"),
         funcion({{1, QStringLiteral("01")}, {3, QStringLiteral("20-1234567-9")}}));
    fila(QStringLiteral("SI00106"), funcion({{21, QStringLiteral("2")},
                                             {38, QStringLiteral("C")},
                                             {55, QStringLiteral("S")},
                                             {56, QStringLiteral("0002")}}));
    fila(QStringLiteral("SI00107"), funcion({{31, QStringLiteral("C")}}));
    fila(QStringLiteral("SI00115"), QString(100, QLatin1Char('9'))); // another form's row
    fila(QStringLiteral("SI54101"), funcion({{1, QStringLiteral("150000")}}));
    fila(QStringLiteral("SI54102"),
         funcion({{11, QStringLiteral("10.5")}, {21, QStringLiteral("R1")}}));
    // An older day's rate, present so that picking the wrong row shows: CotizacionDia must be
    // 1050.5 from today's row and not 1.00.
    fila(QStringLiteral("SI37120000101"), funcion({{1, QStringLiteral("1.00")}}));
    fila(QStringLiteral("SI371") + hoy,
         funcion({{1, QStringLiteral("1050.5")}, {12, QStringLiteral("1060")}}));
    fila(QStringLiteral("SI091RE0001R"), QStringLiteral("00000001"));
    // The rate list is built from positions 26 and 33 of these rows. A1 gives "21" and "10.5", C01
    // gives "21.00" and "27", and the 5 of I1 must stay out, which is why slot 4 is expected
    // empty.
    fila(QStringLiteral("SI021A1"),
         funcion({{26, QStringLiteral("21")}, {33, QStringLiteral("10.5")}}));
    fila(QStringLiteral("SI021C01"), funcion({{16, QStringLiteral("01")},
                                              {26, QStringLiteral("21.00")},
                                              {33, QStringLiteral("27")}}));
    fila(QStringLiteral("SI021I1"), funcion({{26, QStringLiteral("5")}}));

    RutinasSarvel::CargoDatosGenerales();

    EXPECT_EQ(d.NombreEmpresa.trimmed(), QStringLiteral("Ferretería O'Brien S.A."));
    EXPECT_EQ(d.NMOD, QStringLiteral("KEFE"));
    // The country was still "A" when the identifier was read: digits only, not zero-filled.
    EXPECT_EQ(d.CuitNumero, QStringLiteral("2012345679"));
    EXPECT_EQ(d.PAIS, QString());
    EXPECT_EQ(EtiquetaIdTributaria, QStringLiteral("C.U.I.T."));
    // The load also copies NMOD and PAIS to the connection, so both places have to agree after it.
    EXPECT_EQ(ConexionGestion->NMOD, QStringLiteral("KEFE"));
    EXPECT_EQ(ConexionGestion->PAIS, QString());
    EXPECT_EQ(d.FormatoImportes, QStringLiteral("##########,##0.00"));
    EXPECT_EQ(d.ImpProv, QStringLiteral("T")) << "no accounting database";
    EXPECT_EQ(d.Sucursal, QStringLiteral("0002"));
    EXPECT_EQ(d.SucursalInicial, QStringLiteral("0002"));
    EXPECT_EQ(d.CotizacionDia, 1050.5);
    EXPECT_EQ(d.CotizacionDia2, 1060);
    // 1050.5 appears only in today's rate row, so MontoCred is derived from the day's rate and not
    // read from a row of its own.
    EXPECT_EQ(d.MontoCred, 1050.5);
    EXPECT_EQ(d.MinimoAnualBienes, 150000);
    EXPECT_EQ(d.AlicuotaRetIVA, 10.5);
    EXPECT_EQ(d.RegimenRetIVA, QStringLiteral("R1"));
    // With no setting for it, the image path falls back to the company's folder.
    EXPECT_EQ(RutaImagenes, base->carpeta());
    EXPECT_EQ(LetraRemito, QStringLiteral("R"));
    EXPECT_EQ(LetraEmpresa, QStringLiteral("R"));
    EXPECT_EQ(d.FechaTrabajo, QDate::currentDate());
    EXPECT_FALSE(d.SincronizaFecha);
    EXPECT_EQ(d.UltimasEmpresas, 0);
    EXPECT_FALSE(MostrarTiempoGrillas);

    // Entries are told apart by text, not by number, and unused slots hold an empty text and 0.
    ASSERT_EQ(AlicuotasVigentes[0].texto, QStringLiteral("21"));
    EXPECT_EQ(AlicuotasVigentes[0].valor, 21);
    EXPECT_EQ(AlicuotasVigentes[1].texto, QStringLiteral("10.5"));
    // "21.00" is a text of its own, although the same rate.
    EXPECT_EQ(AlicuotasVigentes[2].texto, QStringLiteral("21.00"));
    EXPECT_EQ(AlicuotasVigentes[3].texto, QStringLiteral("27"));
    EXPECT_EQ(AlicuotasVigentes[4].texto, QString());
    EXPECT_EQ(AlicuotasVigentes[4].valor, 0);
    EXPECT_TRUE(dialogos.mostrados().isEmpty());
    EXPECT_TRUE(finales.isEmpty());
}

TEST_P(CargaDatosGenerales, ConBaseContableSeControlaContraElPlanDeCuentas)
{
    // With the accounting connection open the "C" at position 38 is kept; in the previous test the
    // same "C" turned into "T" because that connection was closed.
    abro(*ConexionContabilidad);
    fila(QStringLiteral("SI00106"), funcion({{38, QStringLiteral("C")}}));
    RutinasSarvel::CargoDatosGenerales();
    EXPECT_EQ(d.ImpProv, QStringLiteral("C"));
}

// Three levels compete for the branch: the row says 0002, the workstation 0009 and the
// workstation's value for this company 0007. The most specific one that is not empty wins.
TEST_P(CargaDatosGenerales, ValoresDelPuestoParaLaEmpresa)
{
    fila(QStringLiteral("SI00106"), funcion({{56, QStringLiteral("0002")}}));
    fila(QStringLiteral("SI00107"), funcion({{51, QStringLiteral("N")}}));
    fila(QStringLiteral("SI00116"), funcion({{1, QStringLiteral("0005S")},
                                             {8, QStringLiteral("ST")},
                                             {10, QStringLiteral("-3")}}));
    Registry::GraboRegistro(QStringLiteral("Varios"), QStringLiteral("Sucursal"),
                            QStringLiteral("0009"));
    deLaEmpresa(QStringLiteral("Sucursal"), QStringLiteral("0007"));
    Registry::GraboRegistro(QStringLiteral("Varios"), QStringLiteral("IngresaSucursal"),
                            QStringLiteral("S"));
    Registry::GraboRegistro(QStringLiteral("Varios"), QStringLiteral("Tiempo"),
                            QStringLiteral("1"));
    Registry::GraboRegistro(QStringLiteral("Varios"), QStringLiteral("ExcelVersion"),
                            QStringLiteral("97"));
    deLaEmpresa(QStringLiteral("CongelaPrecios"), QStringLiteral(" SC "));
    deLaEmpresa(QStringLiteral("Sucursal FE"), QStringLiteral("0011"));
    deLaEmpresa(QStringLiteral("Prestacion Servicios FE"), QStringLiteral("N"));
    // An empty override counts as not set, so the value from the row stands.
    deLaEmpresa(QStringLiteral("Habilitar FE"), QString());
    deLaEmpresa(QStringLiteral("WS Modo de Funcionamiento"), QStringLiteral("P"));
    // The password is stored encoded, and the load has to decode it: the expectation further down
    // compares with the plain text.
    deLaEmpresa(QStringLiteral("WS Certificado Password"),
                RutinasBaseDatos::CodificoClave(QStringLiteral("clave del certificado"), true));
    deLaEmpresa(QStringLiteral("WS Cambio de Horario"), QStringLiteral("2"));

    RutinasSarvel::CargoDatosGenerales();

    EXPECT_EQ(d.Sucursal, QStringLiteral("0007"));
    EXPECT_EQ(d.SucursalInicial, QStringLiteral("0007"));
    EXPECT_EQ(d.IngresaSucursal, QStringLiteral("S"));
    EXPECT_TRUE(MostrarTiempoGrillas);
    EXPECT_EQ(VersionExcel, 97);
    EXPECT_EQ(VersionWord, 0);
    EXPECT_EQ(d.CongelaPrecios, QStringLiteral("SC"));
    EXPECT_EQ(d.SucursalFE, QStringLiteral("0011"));
    EXPECT_EQ(d.PrestacionServiciosFE, QStringLiteral("N"));
    EXPECT_EQ(d.HabilitarFE, QStringLiteral("S")) << "an empty override keeps the row's value";
    EXPECT_EQ(d.UsarWS, QStringLiteral("S"));
    EXPECT_EQ(d.WSModo, QStringLiteral("P"));
    EXPECT_EQ(d.WSCertificadoPassword, QStringLiteral("clave del certificado"));
    EXPECT_EQ(d.WSCambioHorario, 2);

    // Emptying the company's value uncovers the next level, so the branch becomes 0009 and not the
    // row's 0002. The "x" is not accepted as a value for the services option, which reads as "S",
    // while "N" was kept as it was.
    deLaEmpresa(QStringLiteral("Sucursal"), QString());
    deLaEmpresa(QStringLiteral("Prestacion Servicios FE"), QStringLiteral("x"));
    RutinasSarvel::CargoDatosGenerales();
    EXPECT_EQ(d.Sucursal, QStringLiteral("0009")) << "the workstation's value for every company";
    EXPECT_EQ(d.PrestacionServiciosFE, QStringLiteral("S"));
}

// A suggestion is looked up by company and document code, trimmed and without regard to case. A
// blank or absent one gives the branch of the general data, here 0002.
TEST_P(CargaDatosGenerales, LaSucursalSugeridaPorCodigoOLaDelPuesto)
{
    // As the start-up does, the routines below read the workstation's settings through it.
    ValoresEstacion::instalar(&Registry::LeoRegistro);
    fila(QStringLiteral("SI00106"), funcion({{56, QStringLiteral("0002")}}));
    RutinasSarvel::CargoDatosGenerales();
    const auto sugerida = [](const char *empresa, const char *codigo, const char *valor) {
        Registry::GraboRegistro(QStringLiteral("Varios\\SucursalSugerida\\") +
                                    QString::fromLatin1(empresa) + QLatin1Char('\\') +
                                    QString::fromLatin1(codigo),
                                QStringLiteral("Sucursal"), QString::fromLatin1(valor));
    };
    sugerida("EMPRESA UNO", "FCA", " 0004 ");
    sugerida("EMPRESA UNO", "NCA", "   ");
    sugerida("EMPRESA DOS", "RE", "0008");
    EXPECT_EQ(RutinasDorsel::LeoSucursalSugerida(QStringLiteral("FCA")), QStringLiteral("0004"));
    EXPECT_EQ(RutinasDorsel::LeoSucursalSugerida(QStringLiteral("fca")), QStringLiteral("0004"));
    EXPECT_EQ(RutinasDorsel::LeoSucursalSugerida(QStringLiteral("NCA")), QStringLiteral("0002"));
    EXPECT_EQ(RutinasDorsel::LeoSucursalSugerida(QStringLiteral("RE")), QStringLiteral("0002"))
        << "another company's suggestion is not this one's";
    // No reload is needed after changing the company: the suggestion is read from the settings at
    // each call.
    EmpresaActual = QStringLiteral("EMPRESA DOS");
    EXPECT_EQ(RutinasDorsel::LeoSucursalSugerida(QStringLiteral("RE")), QStringLiteral("0008"));
    // The installed reader is global, so it is taken out for the tests that follow. The checks
    // above are EXPECT and not ASSERT, so a failed one still reaches this line.
    ValoresEstacion::instalar({});
}

// Leading digits are used and the rest is dropped, so "3x" gives 3 and "x3" gives 0. A number too
// large gives 5, which is a substitute and not a ceiling, since 7 is accepted as it is.
TEST_P(CargaDatosGenerales, CantidadDeUltimasEmpresas)
{
    for (const auto &[guardado, cantidad] : {std::pair{QStringLiteral("12"), 5},
                                             {QStringLiteral("99999999999999"), 5},
                                             {QStringLiteral("7"), 7},
                                             {QStringLiteral("3x"), 3},
                                             {QStringLiteral("x3"), 0}}) {
        Registry::GraboRegistro(QStringLiteral("Varios"), QStringLiteral("Ultimas Empresas"),
                                guardado);
        RutinasSarvel::CargoDatosGenerales();
        EXPECT_EQ(d.UltimasEmpresas, cantidad) << guardado.toStdString();
    }
}

// A reload does not start from a blank structure. The company name is written only when its row is
// found, so it survives the deletion, while CodDoc is reset on each load and ends empty.
TEST_P(CargaDatosGenerales, UnaRecargaConservaLoDeFilasBorradas)
{
    fila(QStringLiteral("SI00100"), funcion({{1, QStringLiteral("PRIMERA")}}));
    fila(QStringLiteral("SI00114"), funcion({{21, QStringLiteral("FC")}}));
    RutinasSarvel::CargoDatosGenerales();
    EXPECT_EQ(d.PlazoFC, 30);
    EXPECT_EQ(d.CodDoc, QStringLiteral("FC"));

    ejecuto(QStringLiteral("DELETE FROM TABLAS WHERE CLAVE LIKE 'SI001%'"));
    RutinasSarvel::CargoDatosGenerales();
    EXPECT_EQ(d.NombreEmpresa.trimmed(), QStringLiteral("PRIMERA"));
    EXPECT_EQ(d.PlazoFC, 30);
    EXPECT_EQ(d.CodDoc, QString()) << "a field with a default goes back to it";
}

TEST_P(CargaDatosGenerales, FechaDeTrabajoDelServidor)
{
    // The leading blank is deliberate input: the setting is trimmed before it is compared with
    // "S".
    deLaEmpresa(QStringLiteral("SincronizarFechaServidor"), QStringLiteral(" S"));
    RutinasSarvel::CargoDatosGenerales();
    EXPECT_TRUE(d.SincronizaFecha);
    EXPECT_EQ(d.FechaTrabajo, ConexionGestion->FechaDelServidor());
}

// The end of the program is recorded in finales instead of stopping the process, which lets the
// test go on and check it.
TEST_P(CargaDatosGenerales, UnaLecturaFallidaTerminaElPrograma)
{
    ejecuto(QStringLiteral("DROP TABLE TABLAS"));
    RutinasSarvel::CargoDatosGenerales();
    EXPECT_FALSE(finales.isEmpty());
}

TMOX_MOTORES_DE_PRUEBA(CargaDatosGenerales);

} // namespace
