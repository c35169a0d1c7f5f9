// The seventeen general-data rows as the editor writes them, read back by the loader's layout.

#include "DatosGenerales.h"
#include "EmpresaDePrueba.h"
#include "FilasDatosGenerales.h"
#include "GrabacionDatosGenerales.h"
#include "TablasFilas.h"

#include <QDate>

#include <gtest/gtest.h>

namespace {

using GrabacionDatosGenerales::EstructuraNiveles;
using GrabacionDatosGenerales::Valores;

TEST(FilasDatosGenerales, NumerosPlanos)
{
    const std::pair<double, const char *> casos[] = {
        {0, "0"}, {0.5, ".5"}, {-0.25, "-.25"}, {1234.5, "1234.5"}, {100, "100"}, {-3, "-3"}};
    for (const auto &[valor, texto] : casos)
        EXPECT_EQ(FilasDatosGenerales::NumeroPlano(valor), QString::fromLatin1(texto)) << valor;
}

TEST(FilasDatosGenerales, CadaValorEnSuLugar)
{
    Valores v{{QStringLiteral("TXTMinimoPerc"), 0.0},
              {QStringLiteral("TXTMinimoIVARG212"), 0.5},
              {QStringLiteral("TXTURML"), 1234.5}};
    QString fuera;
    QString f = GrabacionDatosGenerales::ArmoFila(QStringLiteral("SI00111"), QStringLiteral("abc"),
                                                  v, fuera);
    EXPECT_TRUE(fuera.isEmpty());
    EXPECT_EQ(f.size(), 100);
    EXPECT_EQ(f.left(10), QStringLiteral("         0"));
    EXPECT_EQ(f.mid(10, 10), QStringLiteral("        .5"));
    EXPECT_EQ(f.mid(30, 10), QStringLiteral("    1234.5"));

    // Pre-printed numbering checked stores "N"; the import decimals stay as they were.
    const QString guardada =
        QStringLiteral("             3 45").leftJustified(100, QLatin1Char(' '));
    f = GrabacionDatosGenerales::ArmoFila(
        QStringLiteral("SI00106"), guardada,
        {{QStringLiteral("CHKVariosPre"), true}, {QStringLiteral("SPNDecimalImporte"), 2}}, fuera);
    EXPECT_EQ(f.mid(54, 1), QStringLiteral("N"));
    EXPECT_EQ(f.mid(20, 1), QStringLiteral("2"));
    EXPECT_EQ(f.mid(13, 1), QStringLiteral("3"));
    EXPECT_EQ(f.mid(15, 2), QStringLiteral("45"));

    // Three article levels of 2, 3 and 5 digits.
    EstructuraNiveles e{
        {2, 3, 5},
        {QStringLiteral("Familia"), QStringLiteral("Rubro"), QStringLiteral("Articulo")}};
    f = GrabacionDatosGenerales::ArmoFila(
        QStringLiteral("SI00108"), {},
        {{QStringLiteral("EstructuraArticulos"), QVariant::fromValue(e)}}, fuera);
    EXPECT_EQ(f.left(9), QStringLiteral("3235     "));
    EXPECT_EQ(f.mid(9, 10), QStringLiteral("Familia   "));
    EXPECT_EQ(f.mid(19, 10), QStringLiteral("Rubro     "));
    EXPECT_EQ(f.mid(29, 20), QString(20, QLatin1Char(' ')));

    // A dosage key over several lines is one line.
    f = GrabacionDatosGenerales::ArmoFila(
        QStringLiteral("SI00127"), {},
        {{QStringLiteral("TXTLlave"), QStringLiteral("  AB\r\nCD\nEF  ")}}, fuera);
    EXPECT_EQ(f.trimmed(), QStringLiteral("ABCDEF"));

    // A number wider than its field is refused, not cut.
    f = GrabacionDatosGenerales::ArmoFila(
        QStringLiteral("SI00111"), {}, {{QStringLiteral("TXTPorcentajeRG1769"), 123456.0}}, fuera);
    EXPECT_EQ(fuera, QStringLiteral("TXTPorcentajeRG1769"));
}

class DatosGeneralesEnTablas : public EmpresaDePrueba
{
protected:
    QStringList filas()
    {
        QStringList f;
        for (const FilasDatosGenerales::Fila &fila : FilasDatosGenerales::Filas())
            f << RutinasPemrin::LeoFuncionTablas(QString(fila.clave));
        return f;
    }
    Valores valores() const
    {
        return {{QStringLiteral("TXTNombreEmpresa"), QStringLiteral("Ferretería del Sur")},
                {QStringLiteral("TXTDominioEmails"), QStringLiteral("firma.com.ar")},
                {QStringLiteral("SPNDecimalImporte"), 2},
                {QStringLiteral("TXTRecargoFin"), 1.5},
                {QStringLiteral("TXTFechaCierreIVA"), QDate(2024, 12, 31)},
                {QStringLiteral("TXTNombreRL"), QStringLiteral("Pérez")}};
    }
};

TEST_P(DatosGeneralesEnTablas, LasFilasSeGrabanYElCargadorLasLee)
{
    ejecuto(QStringLiteral("INSERT INTO TABLAS (CLAVE, FUNCION) VALUES ('SI00106', "
                           "'             3 45')"));
    ASSERT_TRUE(GrabacionDatosGenerales::GraboDatosGenerales(valores()));
    const QStringList f = filas();
    for (const QString &fila : f)
        EXPECT_FALSE(fila.isEmpty());
    struct DatosGenerales d;
    RutinasSarvel::CargoFilaDatosGenerales(d, QStringLiteral("00"), f[0]);
    RutinasSarvel::CargoFilaDatosGenerales(d, QStringLiteral("01"), f[1]);
    RutinasSarvel::CargoFilaDatosGenerales(d, QStringLiteral("06"), f[6]);
    RutinasSarvel::CargoFilaDatosGenerales(d, QStringLiteral("07"), f[7]);
    RutinasSarvel::CargoFilaDatosGenerales(d, QStringLiteral("14"), f[14]);
    EXPECT_EQ(d.NombreEmpresa.trimmed(), QStringLiteral("Ferretería del Sur"));
    EXPECT_EQ(d.DominioEmails.trimmed(), QStringLiteral("firma.com.ar"));
    EXPECT_EQ(d.DecimalImporte, 2);
    EXPECT_EQ(d.DecimalCantidadesImp, 3);
    EXPECT_EQ(d.RecargoFin, 1.5);
    EXPECT_EQ(d.FechaCierreIVA, QDate(2024, 12, 31));
    EXPECT_TRUE(finales.isEmpty());
}

TEST_P(DatosGeneralesEnTablas, UnaFilaQueFallaDejaLasDiecisieteComoEstaban)
{
    ASSERT_TRUE(GrabacionDatosGenerales::GraboDatosGenerales(
        {{QStringLiteral("TXTNombreEmpresa"), QStringLiteral("Antes")}}));
    const QStringList antes = filas();
    // The ninth row ("SI00108") cannot be written.
    if (base->motor() == MotorDePrueba::Sqlite) {
        ejecuto(QStringLiteral("CREATE TRIGGER NOVENA BEFORE UPDATE ON TABLAS WHEN "
                               "NEW.CLAVE = 'SI00108' BEGIN SELECT RAISE(ABORT, 'fila"
                               " bloqueada'); END"));
    } else {
        ejecuto(QStringLiteral("CREATE FUNCTION NOVENA() RETURNS trigger AS $$ BEGIN IF NEW.CLAVE "
                               "= 'SI00108' THEN RAISE EXCEPTION 'fila bloqueada'; END IF; RETURN "
                               "NEW; END $$ LANGUAGE plpgsql"));
        ejecuto(QStringLiteral("CREATE TRIGGER NOVENA BEFORE UPDATE ON TABLAS FOR EACH ROW "
                               "EXECUTE FUNCTION NOVENA()"));
    }
    Valores v = valores();
    v[QStringLiteral("EstructuraArticulos")] =
        QVariant::fromValue(EstructuraNiveles{{3, 4}, {QStringLiteral("Rubro")}});
    EXPECT_FALSE(GrabacionDatosGenerales::GraboDatosGenerales(v));
    EXPECT_EQ(filas(), antes);
    EXPECT_FALSE(dialogos.mostrados().isEmpty());

    // A value too wide for its row stops the save before any row is written.
    dialogos.olvido();
    ejecuto(QStringLiteral("DROP TRIGGER NOVENA") +
            (base->motor() == MotorDePrueba::Sqlite ? QString() : QStringLiteral(" ON TABLAS")));
    v.erase(QStringLiteral("EstructuraArticulos"));
    v[QStringLiteral("TXTMinimoFC")] = 12345678901.0;
    EXPECT_FALSE(GrabacionDatosGenerales::GraboDatosGenerales(v));
    EXPECT_EQ(filas(), antes);
    ASSERT_EQ(dialogos.mostrados().size(), 1);
    EXPECT_TRUE(dialogos.mostrados()[0].texto.contains(QStringLiteral("TXTMinimoFC")));
}

TMOX_MOTORES_DE_PRUEBA(DatosGeneralesEnTablas);

} // namespace
