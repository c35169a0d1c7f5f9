// The accounting lookup on each engine: the accounts and cost centres of the coded tables in
// accounting mode "T", those of the accounting program and its business areas in mode "C",
// none without accounting, and the code handed back.

#include "BrowseGrid.h"
#include "ContabilidadDePrueba.h"
#include "DatosGenerales.h"
#include "EmpresaDePrueba.h"
#include "FRMConsultaCtaCC.h"
#include "ParametrosConsulta.h"
#include "Ventanas.h"

#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

namespace {

// Every row's columns, trimmed and joined by "|".
QStringList Filas(const FRMConsultaCtaCC &c)
{
    // A blank cell still leaves its place between the bars, so an account without its two marks
    // reads "1110|Caja||" and a missing column can't pass for an empty one.
    QStringList v;
    for (int f = 0; f < c.Tabla()->CantidadFilas(); ++f) {
        QStringList celdas;
        for (int k = 0; k < c.Tabla()->CantidadColumnas(); ++k)
            celdas << c.Tabla()->Texto(f, k).trimmed();
        v << celdas.join(QLatin1Char('|'));
    }
    return v;
}

QStringList Titulos(const FRMConsultaCtaCC &c)
{
    QStringList v;
    for (int k = 0; k < c.Tabla()->CantidadColumnas(); ++k)
        v << c.Tabla()->Columna(k).Caption;
    return v;
}

// The tests talk to the window through the shared text CodigoConsulta: it carries the kind in and
// the chosen code out. The accounting mode comes from the global DatosGenerales.ImpProv, which a
// test sets before opening the window.
class ConsultaCuentasContables : public EmpresaDePrueba
{
protected:
    void SetUp() override
    {
        EmpresaDePrueba::SetUp();
        // A skip or a fatal failure in the base SetUp doesn't stop this one, so it has to leave by
        // itself before using the database.
        if (IsSkipped() || HasFatalFailure())
            return;
        // The key's last part is the code offered: 'SI4314110' gives account 4110 and 'SI441200'
        // cost centre 200. 'SI44' is too short to hold a code and must not be listed. "Caja" goes
        // in after "Ventas" to show that the list is sorted by code.
        for (const char *s : {// A name of 30 characters, then whether the account asks for a cost
                              // centre and a business area.
                              "INSERT INTO TABLAS (CLAVE,FUNCION) VALUES ('SI4314110',"
                              "'Ventas                        SN')",
                              "INSERT INTO TABLAS (CLAVE,FUNCION) VALUES ('SI4311110','Caja')",
                              "INSERT INTO TABLAS (CLAVE,FUNCION) VALUES ('SI441200','Comercial')",
                              "INSERT INTO TABLAS (CLAVE,FUNCION) VALUES ('SI44','Otra familia')"})
            ejecuto(QString::fromLatin1(s));
        // A code left here by an earlier lookup would otherwise be read as the kind by the next
        // window.
        CodigoConsulta.clear();
    }
    void TearDown() override
    {
        CodigoConsulta.clear();
        // The mode is global too, so it is emptied for the tests that follow.
        DatosGenerales.ImpProv.clear();
        EmpresaDePrueba::TearDown();
    }
    // The lookup opened as a caller opens it, with the kind in the shared text.
    static std::unique_ptr<FRMConsultaCtaCC> Abro(const char *clase)
    {
        CodigoConsulta = QString::fromLatin1(clase);
        // The constructor itself reads the kind and empties the text, so the text has to be set
        // before this line, and the check that follows would fail if the reading waited for
        // show().
        auto c = std::make_unique<FRMConsultaCtaCC>();
        EXPECT_TRUE(CodigoConsulta.isEmpty()) << "the kind is taken";
        c->show();
        return c;
    }
};

TEST_P(ConsultaCuentasContables, InModeTTheCodedTablesGiveTheAccountsAndCostCentres)
{
    DatosGenerales.ImpProv = QStringLiteral("T");
    struct Caso
    {
        const char *clase;
        QStringList filas;
    };
    // An empty kind opens the accounts, just as "CTA" does. Business areas have no rows in this
    // mode, so "AN" gives an empty list instead of an error.
    const Caso casos[] = {
        {"CTA", {"1110|Caja||", "4110|Ventas|S|N"}},
        {"", {"1110|Caja||", "4110|Ventas|S|N"}},
        {"CC", {"200|Comercial"}},
        {"AN", {}},
    };
    // The window lives until the end of the full expression, long enough for Filas to copy its
    // cells into strings.
    for (const Caso &caso : casos)
        EXPECT_EQ(Filas(*Abro(caso.clase)), caso.filas) << caso.clase;
    DatosGenerales.ImpProv = QStringLiteral("N");
    EXPECT_EQ(Filas(*Abro("CTA")), QStringList{}) << "no accounting, no accounts";
    EXPECT_TRUE(finales.isEmpty());
}

TEST_P(ConsultaCuentasContables, EachKindHasItsCaptionColumnsAndLayoutName)
{
    DatosGenerales.ImpProv = QStringLiteral("T");
    struct Caso
    {
        const char *clase, *titulo, *nombre;
        QStringList columnas;
    };
    // The columns common to the three kinds. Accounts add two more, for the marks of cost centre
    // and business area that follow the name in the row.
    const QStringList dos = {QStringLiteral("Número"), QStringLiteral("Descripción")};
    const Caso casos[] = {
        {"CTA", "Consulta de Cuentas Contables", "CONSULTA CUENTAS CONTABLES",
         dos + QStringList{QStringLiteral("Gen. C.C."), QStringLiteral("Gen. A.N.")}},
        {"CC", "Consulta de Centros de Costos", "CONSULTA CENTRO DE COSTOS", dos},
        {"AN", "Consulta de Areas de Negocios", "CONSULTA AREA DE NEGOCIO", dos},
    };
    for (const Caso &caso : casos) {
        SCOPED_TRACE(caso.clase);
        const auto c = Abro(caso.clase);
        EXPECT_EQ(c->windowTitle(), QString::fromUtf8(caso.titulo));
        EXPECT_EQ(c->NombreGrilla(), QLatin1String(caso.nombre));
        EXPECT_EQ(Titulos(*c), caso.columnas);
    }
}

TEST_P(ConsultaCuentasContables, TheCodeChosenComesBackPaddedAndCancelGivesNothing)
{
    DatosGenerales.ImpProv = QStringLiteral("T");
    auto c = Abro("CTA");
    // Rows count from 0 and are sorted by code, so row 1 is 4110, after 1110.
    c->Tabla()->setFilaActual(1);
    QTest::keyClick(c->Tabla()->Vista(), Qt::Key_Return);
    EXPECT_EQ(c->result(), QDialog::Accepted);
    // The code comes back filled with blanks to twelve characters, so a caller that compares it
    // with a bare "4110" has to trim it.
    EXPECT_EQ(CodigoConsulta, QStringLiteral("4110        "));

    // Opening this window replaces the code returned by the first one, and the constructor then
    // empties it. The text is therefore empty before the cancel, and the check shows that
    // cancelling writes nothing into it.
    auto otra = Abro("CC");
    otra->findChild<QPushButton *>(QStringLiteral("CMDCancelar"))->click();
    EXPECT_TRUE(CodigoConsulta.isEmpty());
    EXPECT_TRUE(Ventanas::Registrado(QStringLiteral("FRMConsultaCtaCC")));
    EXPECT_TRUE(finales.isEmpty());
}

// A suite of its own, since its rows go into the accounting database reached through
// m_contabilidad instead of the company's own.
class ConsultaCuentasEnContabilidad : public EnContabilidad<ConsultaCuentasContables>
{
};

TEST_P(ConsultaCuentasEnContabilidad, InModeCTheAccountingProgramsTablesAreListed)
{
    // The rows the accounting program marks imputable are offered, whatever IMPUTABLE says.
    for (const char *s :
         {"INSERT INTO CUENTAS (NROCUENTA,NOMCUENTA,IMPUTABLE,IMPUTABLEO,GENCCOSTO,GENANEGOC) "
          "VALUES ('11101','Caja Central','S','S','S','N')",
          "INSERT INTO CUENTAS (NROCUENTA,NOMCUENTA,IMPUTABLE,IMPUTABLEO,GENCCOSTO,GENANEGOC) "
          "VALUES ('111','Disponibilidades','N','S','N','S')",
          "INSERT INTO CUENTAS (NROCUENTA,NOMCUENTA,IMPUTABLE,IMPUTABLEO) VALUES "
          "('112','Bancos','S','N')",
          "INSERT INTO CCOSTOS (CCOSTO,NOMBRE,IMPUTABLE,IMPUTABLEO) VALUES ('C1','Planta','S',"
          "'S')",
          "INSERT INTO CCOSTOS (CCOSTO,NOMBRE,IMPUTABLE,IMPUTABLEO) VALUES ('C','Fábrica','N',"
          "'S')",
          "INSERT INTO CCOSTO2 (CCOSTO,NOMBRE,IMPUTABLE,IMPUTABLEO) VALUES ('A9','Exportación',"
          "'S','S')"})
        m_contabilidad->Ejecuto(QString::fromUtf8(s));
    // IMPUTABLEO decides: 111 is listed although its IMPUTABLE is 'N', and 112 is left out
    // although its IMPUTABLE is 'S'. Codes sort as text, so 111 comes before 11101, and the last
    // two columns show GENCCOSTO and GENANEGOC.
    EXPECT_EQ(Filas(*Abro("CTA")),
              (QStringList{"111|Disponibilidades|N|S", "11101|Caja Central|S|N"}));
    EXPECT_EQ(Filas(*Abro("CC")), (QStringList{"C|Fábrica", "C1|Planta"}));
    // Business areas come from CCOSTO2, a table apart from the cost centres of CCOSTOS.
    EXPECT_EQ(Filas(*Abro("AN")), QStringList{"A9|Exportación"});
    EXPECT_TRUE(finales.isEmpty());
}

// A TEST_P suite has nothing to run until it is instantiated, so each fixture needs its own line
// here, the derived one included.
TMOX_MOTORES_DE_PRUEBA(ConsultaCuentasContables);
TMOX_MOTORES_DE_PRUEBA(ConsultaCuentasEnContabilidad);

} // namespace
