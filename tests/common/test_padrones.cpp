// The garnishment list searched where it lies, in both of its forms, the month's file chosen
// among others, damaged lists read without harm; the registry copy and the description through
// which the text-file connection reads it by column name.

#include "DatosGenerales.h"
#include "DatosGeneralesDePrueba.h"
#include "DialogosDePrueba.h"
#include "MarcasDePrueba.h"
#include "Recordset.h"
#include "RutinasBaseDatos.h"
#include "RutinasDorselPadrones.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <string>

namespace {

using RutinasDorsel::ControloPadronEmbargos;

// A list line: eight characters, the identifier, the amount in hundredths, filler to 152.
QByteArray lineaPadron(const char *cuit, const char *importe = "0000000123456", int largo = 152)
{
    QByteArray l = QByteArray("20240301") + cuit + importe;
    return l.leftJustified(largo, 'x', true);
}

class Embargos : public ::testing::Test
{
protected:
    void SetUp() override
    {
        LimpioDatosGenerales();
        DatosGenerales.MonedaLocal = QStringLiteral("Pesos     ");
        ASSERT_TRUE(QDir().mkpath(empresa()));
        ASSERT_TRUE(QDir().mkpath(empresas()));
    }
    void TearDown() override { LimpioDatosGenerales(); }

    QString empresa() const { return carpeta.path() + QStringLiteral("/empresa/"); }
    QString empresas() const { return carpeta.path() + QStringLiteral("/empresas/"); }

    static void escribo(const QString &ruta, const QByteArray &contenido)
    {
        QFile f(ruta);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(contenido);
    }
    static QByteArray registros(std::initializer_list<QByteArray> lineas)
    {
        QByteArray r;
        for (const QByteArray &l : lineas)
            r += l + "\r\n";
        return r;
    }

    bool controlo(const QString &cuit, QDate fecha = QDate(2024, 3, 15))
    {
        return ControloPadronEmbargos(cuit, fecha, empresa(), empresas());
    }

    QTemporaryDir carpeta;
    DialogosDePrueba dialogos;
    MarcasDePrueba marcas{QLatin1Char(',')};
};

TEST_F(Embargos, RegistrosFijosPrimeroMedioYUltimo)
{
    escribo(empresa() + QStringLiteral("Padron_202402.txt"),
            registros({lineaPadron("20111111112", "0000000000100"), lineaPadron("20222222223"),
                       lineaPadron("20333333334", "0000000999999")}));
    const struct
    {
        const char *cuit;
        const char *importe;
    } listados[] = {
        {"20-11111111-2", "1,00"}, {"20222222223", "1.234,56"}, {"20 33333333 4", "9.999,99"}};
    for (const auto &c : listados) {
        dialogos.olvido();
        EXPECT_FALSE(controlo(QLatin1String(c.cuit))) << c.cuit;
        ASSERT_EQ(dialogos.mostrados().size(), 1);
        const Dialogos::Mensaje &m = dialogos.mostrados().first();
        EXPECT_EQ(m.texto,
                  QString(QStringLiteral("Proveedor Embargado por Rentas de la Pcia. de Bs.As. en: "
                                         "Pesos ") +
                          QLatin1String(c.importe) + QStringLiteral("\n\nDesea Continuar ?.")));
        EXPECT_EQ(m.titulo, QStringLiteral("Control de Embargo"));
        EXPECT_EQ(m.porDefecto, Dialogos::Respuesta::No);
    }
    dialogos.respondo(Dialogos::Respuesta::Si);
    EXPECT_TRUE(controlo(QStringLiteral("20222222223")));

    dialogos.olvido();
    for (const char *libre : {"10111111111", "20111111113", "30000000000", "0", "", "abc"})
        EXPECT_TRUE(controlo(QLatin1String(libre))) << libre;
    EXPECT_TRUE(dialogos.mostrados().isEmpty());
    // A ten-digit identifier is sought with its leading zero.
    escribo(empresa() + QStringLiteral("Padron_202402.txt"),
            registros({lineaPadron("02111111112"), lineaPadron("20222222223")}));
    EXPECT_FALSE(controlo(QStringLiteral("2111111112")));
}

TEST_F(Embargos, LineasDeTextoSeLeenHastaElPrimeroMayor)
{
    // Out of order after a greater identifier: never reached.
    escribo(empresa() + QStringLiteral("Padron_202402.txt"),
            registros({lineaPadron("20111111112", "0000000000100", 40),
                       lineaPadron("20222222223", "0", 60),
                       lineaPadron("20333333334", "0000000000500", 33),
                       lineaPadron("20222222224", "0000000000700", 40)}));
    EXPECT_FALSE(controlo(QStringLiteral("20333333334")));
    EXPECT_TRUE(dialogos.mostrados().last().texto.contains(QStringLiteral("Pesos 5,00")));
    EXPECT_FALSE(controlo(QStringLiteral("20222222223")));
    EXPECT_TRUE(dialogos.mostrados().last().texto.contains(QStringLiteral("Pesos 0,00")))
        << "an unreadable amount reads 0";
    dialogos.olvido();
    EXPECT_TRUE(controlo(QStringLiteral("20222222224")));
    EXPECT_TRUE(dialogos.mostrados().isEmpty());
}

TEST_F(Embargos, UnaListaDeTextoLargaSeLeeHastaSuUltimaLinea)
{
    // Lines of every length across the blocks the file is read in, a blank one, one far longer
    // than a record whose first piece still counts, and a last line without its end.
    QByteArray contenido;
    const auto cuit = [](int k) { return QByteArray::number(20000000000LL + 2 * k); };
    constexpr int kLineas = 30000;
    for (int k = 0; k < kLineas; ++k) {
        const int largo = k == 15000 ? 9000 : 32 + k % 50;
        contenido += lineaPadron(cuit(k).constData(), "0000000000100", largo);
        if (k + 1 < kLineas)
            contenido += k % 3 ? QByteArray("\r\n") : QByteArray("\n");
        if (k == 7000)
            contenido += "   \t \r\n";
    }
    escribo(empresa() + QStringLiteral("Padron_202402.txt"), contenido);
    for (int k : {0, 1, 6999, 7000, 7001, 14999, 15000, 15001, kLineas - 1}) {
        dialogos.olvido();
        EXPECT_FALSE(controlo(QString::fromLatin1(cuit(k)))) << k;
        ASSERT_EQ(dialogos.mostrados().size(), 1) << k;
        EXPECT_TRUE(dialogos.mostrados().first().texto.contains(QStringLiteral("Pesos 1,00"))) << k;
        // The unlisted identifier just above: read up to the next line, or to the end.
        dialogos.olvido();
        EXPECT_TRUE(controlo(QString::number(20000000000LL + 2 * k + 1))) << k;
        EXPECT_TRUE(dialogos.mostrados().isEmpty()) << k;
    }
}

TEST_F(Embargos, UnaLineaCortaOSinDigitosEnMedioTerminaLaBusqueda)
{
    // A text list of lines of 47 characters read in blocks of 65,536 bytes: the damaged line
    // is put first, across the first block's end (line 1394 starts at 65,518), in the second
    // block and last, the line before it made longer so that the damaged line's end falls at
    // several places of the sixty-four bytes looked at once. What lies before it is found;
    // what lies after it is never reached.
    const auto cuit = [](int k) { return QByteArray::number(20000000000LL + 2 * k); };
    constexpr int kLineas = 3000;
    const struct
    {
        const char *caso;
        QByteArray linea;
    } danadas[] = {
        {"corta", QByteArray("202403012")},
        {"de dieciocho", QByteArray("202403012000000000")},
        {"letra en el cuit", QByteArray("20240301200000X0000000000000100 RAZON SOCIAL")},
        {"cuit con blancos", QByteArray("20240301 20000000000000000100")},
    };
    for (const auto &d : danadas)
        for (const int donde : {0, 1393, 1394, 2000, kLineas - 1})
            for (const int relleno : {0, 17, 40, 63}) {
                QByteArray contenido;
                for (int k = 0; k < kLineas; ++k) {
                    if (k == donde)
                        contenido += d.linea + "\r\n";
                    contenido += "20240301" + cuit(k) + "0000000000100 RAZON SOCIAL" +
                                 QByteArray(k + 1 == donde ? relleno : 0, ' ') + "\r\n";
                }
                escribo(empresa() + QStringLiteral("Padron_202402.txt"), contenido);
                const std::string caso = std::string(d.caso) + " en " + std::to_string(donde) +
                                         " tras " + std::to_string(relleno);
                dialogos.olvido();
                if (donde > 0) {
                    EXPECT_FALSE(controlo(QString::fromLatin1(cuit(donde - 1)))) << caso;
                    EXPECT_EQ(dialogos.mostrados().size(), 1) << caso;
                }
                dialogos.olvido();
                EXPECT_TRUE(controlo(QString::fromLatin1(cuit(donde)))) << caso;
                EXPECT_TRUE(controlo(QString::fromLatin1(cuit(kLineas - 1)))) << caso;
                EXPECT_TRUE(dialogos.mostrados().isEmpty()) << caso;
            }
}

TEST_F(Embargos, UnaUltimaLineaCortadaSinSuFinSeLeeHastaDondeLlega)
{
    // A text list whose last line was cut short (a copy that stopped): no line end after it,
    // the line before it made longer so that its end falls at several places of the sixty-four
    // bytes looked at once, with the earlier block's bytes lying after the text. The cut line
    // is read: found while it holds the whole identifier, with the amount it still holds; cut
    // inside the identifier it ends the search.
    const auto cuit = [](int k) { return QByteArray::number(20000000000LL + 2 * k); };
    constexpr int kLineas = 3000;
    const QByteArray ultima = "20240301" + cuit(kLineas) + "0000000000250 RAZON SOCIAL";
    const struct
    {
        int largo;
        const char *importe; // nullptr: not found
    } cortes[] = {{9, nullptr}, {18, nullptr}, {19, "0,00"}, {26, "0,00"}, {32, "2,50"},
                  {40, "2,50"}};
    for (const auto &corte : cortes)
        for (const int relleno : {0, 17, 40, 63}) {
            QByteArray contenido;
            for (int k = 0; k < kLineas; ++k)
                contenido += "20240301" + cuit(k) + "0000000000100 RAZON SOCIAL" +
                             QByteArray(k + 1 == kLineas ? relleno : 0, ' ') + "\r\n";
            contenido += ultima.left(corte.largo);
            escribo(empresa() + QStringLiteral("Padron_202402.txt"), contenido);
            const std::string caso =
                "cortada en " + std::to_string(corte.largo) + " tras " + std::to_string(relleno);
            dialogos.olvido();
            EXPECT_FALSE(controlo(QString::fromLatin1(cuit(kLineas - 1)))) << caso;
            dialogos.olvido();
            EXPECT_EQ(controlo(QString::fromLatin1(cuit(kLineas))), corte.importe == nullptr)
                << caso;
            if (corte.importe == nullptr) {
                EXPECT_TRUE(dialogos.mostrados().isEmpty()) << caso;
            } else {
                ASSERT_EQ(dialogos.mostrados().size(), 1) << caso;
                EXPECT_TRUE(dialogos.mostrados().first().texto.contains(
                    QStringLiteral("Pesos ") + QLatin1String(corte.importe)))
                    << caso;
            }
            dialogos.olvido();
            EXPECT_TRUE(controlo(QString::number(20000000000LL + 2 * kLineas + 1))) << caso;
            EXPECT_TRUE(dialogos.mostrados().isEmpty()) << caso;
        }
}

TEST_F(Embargos, ElArchivoDelMesAnteriorEnLaEmpresaOEnLaListaDeEmpresas)
{
    escribo(empresas() + QStringLiteral("padron_202402_buenos_aires.TXT"),
            registros({lineaPadron("20222222223")}));
    escribo(empresas() + QStringLiteral("Padron_202401.txt"),
            registros({lineaPadron("20111111112")}));
    escribo(empresas() + QStringLiteral("Padron_2024021.doc"),
            registros({lineaPadron("20111111112")}));
    EXPECT_TRUE(controlo(QStringLiteral("20111111112")));
    EXPECT_FALSE(controlo(QStringLiteral("20222222223")));
    // January looks for December of the year before.
    escribo(empresa() + QStringLiteral("PADRON_202312.txt"),
            registros({lineaPadron("20111111112")}));
    EXPECT_FALSE(controlo(QStringLiteral("20111111112"), QDate(2024, 1, 20)));
    // A company of another country keeps no list.
    DatosGenerales.PAIS = QStringLiteral("P");
    dialogos.olvido();
    EXPECT_TRUE(controlo(QStringLiteral("20111111112"), QDate(2024, 1, 20)));
    EXPECT_TRUE(dialogos.mostrados().isEmpty());
}

TEST_F(Embargos, UnaListaDanadaDejaSeguir)
{
    const QString ruta = empresa() + QStringLiteral("Padron_202402.txt");
    const struct
    {
        const char *caso;
        QByteArray contenido;
    } danados[] = {
        {"vacio", QByteArray()},
        {"ultimo registro corto",
         registros({lineaPadron("20111111112"), lineaPadron("20222222223")}) +
             lineaPadron("20333333334").left(15)},
        {"letras en el cuit", registros({lineaPadron("20111111112"), lineaPadron("20AB2222223"),
                                         lineaPadron("20333333334")})},
        {"lineas con letras",
         registros({lineaPadron("2011111111X", "0", 40), lineaPadron("20333333334")})},
        {"una linea de diez megas", QByteArray(10 << 20, '7')},
        {"binario", QByteArray(100000, '\0')},
    };
    for (const auto &d : danados) {
        escribo(ruta, d.contenido);
        EXPECT_TRUE(controlo(QStringLiteral("20333333334"))) << d.caso;
    }
    QFile::remove(ruta);
    EXPECT_TRUE(controlo(QStringLiteral("20333333334"))) << "no list at all";
    // A list that cannot be read.
    escribo(ruta, registros({lineaPadron("20333333334")}));
    QFile::setPermissions(ruta, QFileDevice::Permissions());
    if (!QFile(ruta).open(QIODevice::ReadOnly)) {
        EXPECT_TRUE(controlo(QStringLiteral("20333333334")));
    }
    EXPECT_TRUE(dialogos.mostrados().isEmpty());
}

TEST(Padrones, CopiaLimpiaYSuDescripcionLeidaPorNombre)
{
    QTemporaryDir carpeta;
    DialogosDePrueba dialogos;
    const QString origen = carpeta.path() + QStringLiteral("/ARDJU.txt");
    {
        QFile f(origen);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("01022024;01032024;31032024;20111111112;D;S;N;0,50;1,00;01;02;EMPRESA \"LA\" "
                "SA\n");
        f.write(QByteArray("01022024;01032024;31032024;20222222223;C;N;S;1,5") + '\0' +
                "0;2,00;03;04;OTRA\r\n");
    }
    QString ruta = origen;
    ASSERT_TRUE(RutinasSarvel::CopioPadronLimpio(ruta));
    EXPECT_EQ(ruta, QString(carpeta.path() + QStringLiteral("/PRARDJU.txt")));
    QFile copia(ruta);
    ASSERT_TRUE(copia.open(QIODevice::ReadOnly));
    EXPECT_EQ(copia.readAll(),
              QByteArray("01022024;01032024;31032024;20111111112;D;S;N;0,50;1,00;01;02;EMPRESA  "
                         "LA  SA\r\n01022024;01032024;31032024;20222222223;C;N;S;1,50;2,00;03;04;"
                         "OTRA\r\n"));

    ASSERT_TRUE(RutinasSarvel::EscriboSchemaPadron(carpeta.path(), QStringLiteral("PRARDJU.txt")));
    Recordset rst;
    ASSERT_TRUE(RutinasBaseDatos::AbroArchivoTexto(rst, carpeta.path(), QStringLiteral("TEXT;"),
                                                   QStringLiteral("PRARDJU.txt")));
    ASSERT_EQ(rst.RecordCount(), 2);
    EXPECT_EQ(rst.Texto(QStringLiteral("Cuit")), QStringLiteral("20111111112"));
    EXPECT_EQ(rst.Texto(QStringLiteral("TipoContribuyente")), QStringLiteral("D"));
    EXPECT_EQ(rst.Texto(QStringLiteral("MarcaIncorporacion")), QStringLiteral("S"));
    EXPECT_EQ(rst.Texto(QStringLiteral("AlicuotaPercepcion")), QStringLiteral("0,50"));
    rst.MoveNext();
    EXPECT_EQ(rst.Texto(QStringLiteral("AlicuotaRetencion")), QStringLiteral("2,00"));
    EXPECT_EQ(rst.Texto(QStringLiteral("RazonSocial")), QStringLiteral("OTRA"));

    // A registry that is not there, and a folder that cannot take the description.
    QString falta = carpeta.path() + QStringLiteral("/NOESTA.txt");
    EXPECT_FALSE(RutinasSarvel::CopioPadronLimpio(falta));
    EXPECT_EQ(falta, QString(carpeta.path() + QStringLiteral("/NOESTA.txt")));
    ASSERT_EQ(dialogos.mostrados().size(), 1);
    EXPECT_EQ(dialogos.mostrados().first().titulo,
              QStringLiteral("Copiando Padrón de Contribuyentes"));
    EXPECT_FALSE(RutinasSarvel::EscriboSchemaPadron(carpeta.path() + QStringLiteral("/no/existe"),
                                                    QStringLiteral("PRARDJU.txt")));
}

} // namespace
