// The two gross-income registries: the lookup by CUIT as one table for both formats (the first,
// last and middle keys, keys below the first and above the last, a missing one, a file of one
// line), a large province file searched in place, and the City file's cleaning and the lines it
// passes over.

#include "DialogosDePrueba.h"
#include "PadronIIBB.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// A province line of 60 characters for the CUIT and its four read fields.
QByteArray lineaProvincia(const QByteArray &cuit, char tipo, char marca, const char *percepcion,
                          const char *retencion)
{
    QByteArray l = "01032024;01042024;30042024;" + cuit + ';' + tipo + ';' + marca + ";N;" +
                   percepcion + ';' + retencion + ";03;07";
    EXPECT_EQ(l.size(), 60) << l.data();
    return l + "\r\n";
}

QByteArray lineaCiudad(const QByteArray &cuit, char tipo, char marca, const char *percepcion,
                       const char *retencion)
{
    return "01032024;01042024;30042024;" + cuit + ';' + tipo + ';' + marca + ";N;" + percepcion +
           ';' + retencion + ";03;07;Razon Social SA\r\n";
}

TEST(PadronIIBB, TheHalvingRoundsItsMiddleToEven)
{
    const struct
    {
        qint64 bajo, alto, medio;
    } casos[] = {{1, 1, 1}, {1, 2, 2}, {2, 3, 2}, {3, 4, 4}, {1, 4, 2}, {1, 3, 2}, {5, 6, 6}};
    for (const auto &c : casos)
        EXPECT_EQ(PadronIIBB::Medio(c.bajo, c.alto), c.medio) << c.bajo << "-" << c.alto;
}

TEST(PadronIIBB, BothFormatsFindTheSameTaxpayers)
{
    const QList<QByteArray> cuits{"20000000019", "20111111112", "27222222223", "30333333334",
                                  "30444444445", "33555555556", "34666666667"};
    QByteArray provincia;
    QByteArray ciudad;
    for (int i = 0; i < cuits.size(); ++i) {
        const char tipo = i % 2 == 0 ? 'D' : 'C';
        provincia += lineaProvincia(cuits[i], tipo, 'S', "1,50", "0,75");
        ciudad += lineaCiudad(cuits[i], tipo, 'S', "1,50", "0,75");
    }
    QBuffer uno;
    uno.setData(lineaProvincia("30333333334", 'D', 'B', "3,00", "2,50"));
    ASSERT_TRUE(uno.open(QIODevice::ReadOnly));
    QBuffer archivo(&provincia);
    ASSERT_TRUE(archivo.open(QIODevice::ReadOnly));
    PadronIIBB::Provincia p(archivo);
    PadronIIBB::Provincia p1(uno);
    EXPECT_EQ(p.Registros(), 7);
    QBuffer texto(&ciudad);
    ASSERT_TRUE(texto.open(QIODevice::ReadOnly));
    const PadronIIBB::Ciudad c = PadronIIBB::LeoCiudad(texto);
    EXPECT_EQ(c.descartadas, 0);

    const struct
    {
        const char *caso, *clave;
        bool encontrado, enUnaLinea;
        char tipo;
    } casos[] = {
        {"first", "20000000019", true, false, 'D'},
        {"last", "34666666667", true, false, 'D'},
        {"middle", "30333333334", true, true, 'C'},
        {"second", "20111111112", true, false, 'C'},
        {"below the first", "10000000000", false, false, ' '},
        {"above the last", "99999999999", false, false, ' '},
        {"missing between", "30333333335", false, false, ' '},
    };
    for (const auto &k : casos) {
        SCOPED_TRACE(k.caso);
        const QString clave = QLatin1String(k.clave);
        const auto deProvincia = p.Busco(clave);
        const auto deCiudad = c.Busco(clave);
        ASSERT_EQ(deProvincia.has_value(), k.encontrado);
        ASSERT_EQ(deCiudad.has_value(), k.encontrado);
        EXPECT_EQ(p1.Busco(clave).has_value(), k.enUnaLinea);
        if (!k.encontrado)
            continue;
        for (const auto *t : {&*deProvincia, &*deCiudad}) {
            EXPECT_EQ(t->tipoContribuyente, QString(QLatin1Char(k.tipo)));
            EXPECT_EQ(t->marcaIncorporacion, QStringLiteral("S"));
            EXPECT_EQ(t->alicuotaPercepcion, QStringLiteral("1,50"));
            EXPECT_EQ(t->alicuotaRetencion, QStringLiteral("0,75"));
        }
    }
    EXPECT_EQ(p1.Busco(QStringLiteral("30333333334"))->marcaIncorporacion, QStringLiteral("B"));
}

TEST(PadronIIBB, ALargeProvinceFileIsSearchedInPlace)
{
    QTemporaryDir carpeta;
    ASSERT_TRUE(carpeta.isValid());
    QFile f(carpeta.filePath(QStringLiteral("padron.txt")));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    constexpr qint64 kLineas = 200000;
    const auto cuit = [](qint64 n, qint64 corrido = 0) {
        return QByteArray::number(20000000000LL + n * 3 + corrido);
    };
    for (qint64 n = 0; n < kLineas; ++n)
        f.write(lineaProvincia(cuit(n), 'D', 'N', "2,00", "1,00"));
    f.close();
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    PadronIIBB::Provincia p(f);
    EXPECT_EQ(p.Registros(), kLineas);
    for (const qint64 n : {qint64(0), qint64(1), kLineas / 2, kLineas - 2, kLineas - 1}) {
        EXPECT_TRUE(p.Busco(QString::fromLatin1(cuit(n)))) << n;
        EXPECT_FALSE(p.Busco(QString::fromLatin1(cuit(n, 1)))) << n;
    }
}

TEST(PadronIIBB, TheCityFileIsCleanedReadOnceAndItsCopyRemoved)
{
    QTemporaryDir carpeta;
    ASSERT_TRUE(carpeta.isValid());
    const QString ruta = carpeta.filePath(QStringLiteral("ARDJU008.txt"));
    {
        QFile f(ruta);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        // Quoted fields, a NUL inside the name, a line without its CUIT, one with a CUIT that is
        // not one, an overlong line, a CUIT repeated later.
        f.write("\"01032024\";\"01042024\";\"30042024\";\"30712345671\";\"C\";\"s\";\"N\";"
                "\"1,20\";\"0,50\";\"03\";\"07\";\"Ferreteria \0Sur\"\r\n",
                110);
        f.write("01032024;01042024;30042024\r\n");
        f.write("01032024;01042024;30042024;30-7123456;D;S;N;1,00;0,50;03;07;Mal\r\n");
        f.write("01032024;01042024;30042024;20333333334;D;S;N;" + QByteArray(3000, 'x') + "\r\n");
        f.write(lineaCiudad("20111111112", 'D', 'N', "2,00", "1,00"));
        f.write(lineaCiudad("30712345671", 'D', 'B', "9,99", "9,99"));
    }
    for (int vez = 0; vez < 2; ++vez) {
        QString copia;
        {
            PadronIIBB::ArchivoCiudad ciudad;
            ASSERT_TRUE(ciudad.Abro(ruta));
            copia = ciudad.Copia();
            EXPECT_EQ(QFileInfo(copia).fileName(), QStringLiteral("PRARDJU008.txt"));
            EXPECT_TRUE(QFile::exists(copia));
            const auto &padron = ciudad.Padron();
            EXPECT_EQ(padron.contribuyentes.size(), 2);
            EXPECT_EQ(padron.descartadas, 3);
            EXPECT_EQ(padron.primeraDescartada, 2);
            const auto t = padron.Busco(QStringLiteral("30712345671"));
            ASSERT_TRUE(t);
            EXPECT_EQ(t->tipoContribuyente, QStringLiteral("C"));
            EXPECT_EQ(t->marcaIncorporacion, QStringLiteral("s"));
            EXPECT_EQ(t->alicuotaPercepcion, QStringLiteral("1,20"));
            EXPECT_FALSE(padron.Busco(QStringLiteral("20333333334")));
        }
        EXPECT_FALSE(QFile::exists(copia)) << "the copy goes at the end";
        EXPECT_TRUE(QFile::exists(carpeta.filePath(QStringLiteral("Schema.ini"))));
    }
}

TEST(PadronIIBB, ACityFileThatCannotBeReadStopsTheOpening)
{
    DialogosDePrueba dialogos;
    PadronIIBB::ArchivoCiudad ciudad;
    EXPECT_FALSE(ciudad.Abro(QDir::tempPath() + QStringLiteral("/no-existe-padron.txt")));
    EXPECT_EQ(dialogos.textos().size(), 1);
    EXPECT_TRUE(ciudad.Copia().isEmpty());
}

} // namespace
