// The checks of an account a window imputes to, on each engine: the account by the types the
// window allows, with what it asks of cost centre and business area, and those two against the
// account's masks in each accounting mode (the accounting program's tables, the coded table,
// no accounting link), on their own and on a window's fields.

#include "ContabilidadDePrueba.h"
#include "ControlesFondos.h"
#include "PruebaFondos.h"

#include <QLabel>
#include <QLineEdit>

#include <gtest/gtest.h>

namespace PruebaAnalisisCuentas {

const QString kTitulo = QStringLiteral("Fondo Fijo");

class AnalisisCuentas : public PruebaFondos
{
protected:
    void SetUp() override
    {
        PruebaFondos::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        for (const auto &[numero, tipo] :
             {std::pair{"GASTOS", "W"}, std::pair{"CONTRA", "Y"}, std::pair{"RETEN", "R"},
              std::pair{"BANCO", "B"}, std::pair{"CAJA", "E"}, std::pair{"VALORES", "V"},
              std::pair{"TARJETAS", "T"}, std::pair{"RARA", "X"}, std::pair{"TITULO", "W"}})
            cuenta(QString::fromLatin1(numero), QString::fromLatin1(tipo));
        inserto(QStringLiteral("UPDATE PLANCTAS SET IMPUTABLE = 'N' WHERE NROCUENTA = 'TITULO'"),
                {});
        inserto(QStringLiteral("UPDATE PLANCTAS SET GENCCOSTO = 'S', CHKCCOSTO = 'AD', "
                               "GENANEGOC = 'S', CHKANEGOC = '?' WHERE NROCUENTA = 'GASTOS'"),
                {});
    }
    QString mensaje() const
    {
        return dialogos.mostrados().isEmpty() ? QString() : dialogos.mostrados().back().texto;
    }
};

TEST_P(AnalisisCuentas, LaCuentaSeAceptaSoloDeLosTiposQueLaVentanaPermite)
{
    struct Caso
    {
        const char *cuenta, *tipos;
        bool aceptada;
        const char *mensaje; // empty: none
    };
    const Caso casos[] = {
        {"", "YWR", false, "Falta ingresar la Cuenta."},
        {"NOHAY", "YWR", false, "La Cuenta No Existe."},
        {"TITULO", "YWR", false, "Cuenta No Imputable."},
        {" gastos ", "YWR", true, ""},
        {"CONTRA", "YWR", true, ""},
        {"RETEN", "YWR", true, ""},
        {"BANCO", "YWR", false, "No puede imputar una cuenta del tipo Bancos."},
        {"CAJA", "YWR", false, "No puede imputar una cuenta del tipo Efectivo."},
        {"VALORES", "YWR", false, "No puede imputar una cuenta del tipo Valores."},
        {"TARJETAS", "YWR", false, "No puede imputar una cuenta del tipo Tarjetas."},
        {"RETEN", "BEW", false, "No puede imputar una cuenta del tipo Retenciones."},
        {"CONTRA", "BEW", false, "No puede imputar una cuenta del tipo Contrapartidas."},
        // A type without a name of its own is refused without a word.
        {"RARA", "YWR", false, ""},
        {"BANCO", "BEW", true, ""},
        {"CAJA", "BEW", true, ""},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(std::string(c.cuenta) + " " + c.tipos);
        dialogos.olvido();
        const RutinasPemrin::CuentaAnalizada a = RutinasPemrin::AnalizoCuenta(
            QString::fromLatin1(c.cuenta), QString::fromLatin1(c.tipos), kTitulo);
        EXPECT_EQ(a.aceptada, c.aceptada);
        EXPECT_EQ(mensaje(), QString::fromUtf8(c.mensaje));
        if (!dialogos.mostrados().isEmpty())
            EXPECT_EQ(dialogos.mostrados().back().titulo, kTitulo);
    }
    const RutinasPemrin::CuentaAnalizada gastos =
        RutinasPemrin::AnalizoCuenta(QStringLiteral("GASTOS"), QStringLiteral("YWR"), kTitulo);
    EXPECT_EQ(gastos.nombre, QStringLiteral("Cuenta GASTOS"));
    EXPECT_EQ(gastos.tipo, QStringLiteral("W"));
    EXPECT_EQ(gastos.moneda, QStringLiteral("L"));
    EXPECT_TRUE(gastos.conCCosto && gastos.conANegoc);
    EXPECT_EQ(gastos.mascaraCCosto, QStringLiteral("AD"));
    EXPECT_EQ(gastos.mascaraANegoc, QStringLiteral("?"));
    const RutinasPemrin::CuentaAnalizada contra =
        RutinasPemrin::AnalizoCuenta(QStringLiteral("CONTRA"), QStringLiteral("YWR"), kTitulo);
    EXPECT_FALSE(contra.conCCosto || contra.conANegoc);
}

TEST_P(AnalisisCuentas, EnLosCamposLaCuentaAbreOCierraCentroYArea)
{
    QWidget ventana;
    QLineEdit cuenta(&ventana), ccosto(&ventana), anegoc(&ventana);
    QLabel nombre(&ventana), nombreCC(&ventana), nombreAN(&ventana);
    RutinasPemrin::CuentaAnalizada a;
    const auto analizo = [&](const char *texto) {
        cuenta.setText(QString::fromLatin1(texto));
        return RutinasPemrin::AnalizoCuenta(cuenta, nombre, ccosto, nombreCC, anegoc, nombreAN,
                                            QStringLiteral("YWR"), a, kTitulo);
    };
    ASSERT_TRUE(analizo(" GASTOS"));
    EXPECT_EQ(cuenta.text(), QStringLiteral("GASTOS"));
    EXPECT_EQ(nombre.text(), QStringLiteral("Cuenta GASTOS"));
    EXPECT_TRUE(ccosto.isEnabled());
    EXPECT_TRUE(anegoc.isEnabled());

    // An account that asks for neither closes both, emptied with their names.
    ccosto.setText(QStringLiteral("AD01"));
    nombreCC.setText(QStringLiteral("Administración"));
    anegoc.setText(QStringLiteral("NORTE"));
    ASSERT_TRUE(analizo("CONTRA"));
    EXPECT_FALSE(ccosto.isEnabled() || anegoc.isEnabled());
    EXPECT_TRUE(ccosto.text().isEmpty() && nombreCC.text().isEmpty() && anegoc.text().isEmpty());

    // A refused one empties the account and its name too, and leaves no masks.
    ASSERT_TRUE(analizo("GASTOS"));
    ccosto.setText(QStringLiteral("AD01"));
    EXPECT_FALSE(analizo("BANCO"));
    EXPECT_TRUE(cuenta.text().isEmpty() && nombre.text().isEmpty() && ccosto.text().isEmpty());
    EXPECT_FALSE(ccosto.isEnabled() || anegoc.isEnabled());
    EXPECT_TRUE(a.mascaraCCosto.isEmpty() && a.mascaraANegoc.isEmpty());

    // A closed field is not checked: an empty one passes.
    EXPECT_TRUE(RutinasPemrin::VerificoCentroCosto(ccosto, nombreCC, QString(), kTitulo));
}

// A cost centre or business area typed, the mask of the account, and what comes of it.
struct CasoCentro
{
    bool area;
    const char *codigo, *mascara;
    bool acepta;
    const char *guardado, *nombre;
    const char *mensaje; // empty: none
};

void verifico(const CasoCentro &c, DialogosDePrueba &dialogos)
{
    SCOPED_TRACE(std::string(c.area ? "area " : "centro ") + c.codigo + " / " + c.mascara);
    dialogos.olvido();
    QWidget ventana;
    QLineEdit campo(&ventana);
    QLabel nombre(&ventana);
    campo.setText(QString::fromLatin1(c.codigo));
    nombre.setText(QStringLiteral("antes"));
    const QString mascara = QString::fromLatin1(c.mascara);
    EXPECT_EQ(c.area ? RutinasPemrin::VerificoAreaNegocio(campo, nombre, mascara, kTitulo)
                     : RutinasPemrin::VerificoCentroCosto(campo, nombre, mascara, kTitulo),
              c.acepta);
    EXPECT_EQ(campo.text(), QString::fromLatin1(c.guardado));
    EXPECT_EQ(nombre.text(), QString::fromUtf8(c.nombre));
    EXPECT_EQ(dialogos.mostrados().isEmpty() ? QString() : dialogos.mostrados().back().texto,
              QString::fromUtf8(c.mensaje));
}

TEST_P(AnalisisCuentas, CentroYAreaDeLaTablaCodificadaYSinContabilidad)
{
    // Accounting mode "T": cost centres in the coded table, name at 1-30; no business areas.
    DatosGenerales.ImpProv = QStringLiteral("T");
    inserto(QStringLiteral("INSERT INTO TABLAS (CLAVE,FUNCION) VALUES ('SI441AD01',?)"),
            {QStringLiteral("Administración")});
    inserto(QStringLiteral("INSERT INTO TABLAS (CLAVE,FUNCION) VALUES ('SI441VE01',?)"),
            {QStringLiteral("Ventas")});
    const CasoCentro tablas[] = {
        {false, " AD01 ", "AD", true, "AD01", "Administración", ""},
        // The mask compares in upper case; a code that begins a longer one finds it.
        {false, "AD01", "ad", true, "AD01", "Administración", ""},
        {false, "AD", "", true, "AD01", "Administración", ""},
        {false, "VE01", "?X", true, "VE01", "Ventas", ""},
        {false, "VE01", "", true, "VE01", "Ventas", ""},
        {false, "VE01", "AD", false, "", "",
         "El Centro de Costo a imputar para esta Cuenta debe ser de la forma 'AD*'."},
        {false, "ZZ", "", false, "", "", "El Centro de Costo no existe."},
        {false, "", "", false, "", "", "Falta ingresar el Centro de Costo."},
        // Business areas are not checked at all, not even for being empty.
        {true, "", "NO", true, "", "", ""},
        {true, "CUALQUIERA", "NO", true, "CUALQUIERA", "", ""},
    };
    for (const CasoCentro &c : tablas)
        verifico(c, dialogos);

    // No accounting link ("N"): any code given is taken, still held to the mask.
    DatosGenerales.ImpProv = QStringLiteral("N");
    const CasoCentro sinContabilidad[] = {
        {false, "XX9", "", true, "XX9", "", ""},
        {false, "XX9", "AD", false, "", "",
         "El Centro de Costo a imputar para esta Cuenta debe ser de la forma 'AD*'."},
        {true, "", "", false, "", "", "Falta ingresar el Area de Negocios."},
        {true, "N1", "S", false, "", "",
         "El Area de Negocios a imputar para esta Cuenta debe ser de la forma 'S*'."},
    };
    for (const CasoCentro &c : sinContabilidad)
        verifico(c, dialogos);
}

TMOX_MOTORES_DE_PRUEBA(AnalisisCuentas);

class AnalisisEnContabilidad : public EnContabilidad<AnalisisCuentas>
{
};

TEST_P(AnalisisEnContabilidad, CentroYAreaSeBuscanEnLaContabilidad)
{
    m_contabilidad->Centro("CCOSTOS", QStringLiteral("AD01"), QStringLiteral("Administración"),
                           QStringLiteral("S"));
    m_contabilidad->Centro("CCOSTOS", QStringLiteral("AD99"), QStringLiteral("Título"),
                           QStringLiteral("N"));
    m_contabilidad->Centro("CCOSTO2", QStringLiteral("NORTE"), QStringLiteral("Zona Norte"),
                           QStringLiteral("S"));
    const CasoCentro casos[] = {
        {false, " AD01", "AD", true, "AD01", "Administración", ""},
        // Only a whole code is found, and only one that takes entries.
        {false, "AD", "", false, "", "", "El Centro de Costo no existe."},
        {false, "AD99", "", false, "", "", "El Centro de Costo no existe."},
        {true, " NORTE ", "?", true, "NORTE", "Zona Norte", ""},
        {true, "NORTE", "SUR", false, "", "",
         "El Area de Negocios a imputar para esta Cuenta debe ser de la forma 'SUR*'."},
        {true, "SUR", "", false, "", "", "El Area de Negocios no existe."},
    };
    for (const CasoCentro &c : casos)
        verifico(c, dialogos);
}

TMOX_MOTORES_DE_PRUEBA(AnalisisEnContabilidad);

} // namespace PruebaAnalisisCuentas
