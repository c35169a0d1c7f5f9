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
    // Three dates with their separators take 27 characters, so the CUIT starts at offset 27 and
    // the type letter stands at 39. The tests below damage lines by these offsets.
    QByteArray l = "01032024;01042024;30042024;" + cuit + ';' + tipo + ';' + marca + ";N;" +
                   percepcion + ';' + retencion + ";03;07";
    // Both rates must be four characters long or the record loses its fixed width. The line end
    // comes on top, making 62 bytes per record. A fatal ASSERT would not compile in a function
    // that returns a value.
    EXPECT_EQ(l.size(), 60) << l.data();
    return l + "\r\n";
}

QByteArray lineaCiudad(const QByteArray &cuit, char tipo, char marca, const char *percepcion,
                       const char *retencion)
{
    // Same fields as the province line plus a company name, so the length varies and fields are
    // told apart by their separators, not by position.
    return "01032024;01042024;30042024;" + cuit + ';' + tipo + ';' + marca + ";N;" + percepcion +
           ';' + retencion + ";03;07;Razon Social SA\r\n";
}

TEST(PadronIIBB, TheHalvingRoundsItsMiddleToEven)
{
    const struct
    {
        qint64 bajo, alto, medio;
    } casos[] = {{1, 1, 1}, {1, 2, 2}, {2, 3, 2}, {3, 4, 4}, {1, 4, 2}, {1, 3, 2}, {5, 6, 6}};
    // A middle that falls on a half goes to the even neighbour: 1 and 2 give 1.5 and so 2, while 2
    // and 3 give 2.5 and also 2. Plain integer division would give 1 for the first pair.
    for (const auto &c : casos)
        EXPECT_EQ(PadronIIBB::Medio(c.bajo, c.alto), c.medio) << c.bajo << "-" << c.alto;
}

TEST(PadronIIBB, BothFormatsFindTheSameTaxpayers)
{
    // Kept in ascending order, which the province search depends on.
    const QList<QByteArray> cuits{"20000000019", "20111111112", "27222222223", "30333333334",
                                  "30444444445", "33555555556", "34666666667"};
    QByteArray provincia;
    QByteArray ciudad;
    for (int i = 0; i < cuits.size(); ++i) {
        // Alternating the type makes a hit on a neighbouring line visible, since the other fields
        // are the same in all seven.
        const char tipo = i % 2 == 0 ? 'D' : 'C';
        provincia += lineaProvincia(cuits[i], tipo, 'S', "1,50", "0,75");
        ciudad += lineaCiudad(cuits[i], tipo, 'S', "1,50", "0,75");
    }
    QBuffer uno;
    // The mark B, unlike the S of the larger file, shows at the end that this search read its own
    // device.
    uno.setData(lineaProvincia("30333333334", 'D', 'B', "3,00", "2,50"));
    ASSERT_TRUE(uno.open(QIODevice::ReadOnly));
    // The buffer works directly on provincia, so that array must outlive it and stay unchanged
    // while the search uses it.
    QBuffer archivo(&provincia);
    ASSERT_TRUE(archivo.open(QIODevice::ReadOnly));
    PadronIIBB::Provincia p(archivo);
    PadronIIBB::Provincia p1(uno);
    EXPECT_EQ(p.Registros(), 7);
    QBuffer texto(&ciudad);
    ASSERT_TRUE(texto.open(QIODevice::ReadOnly));
    const PadronIIBB::Ciudad c = PadronIIBB::LeoCiudad(texto);
    EXPECT_FALSE(c.danadas.Hay());

    const struct
    {
        const char *caso, *clave;
        // enUnaLinea is the expected answer from the one-line file, which holds just the middle
        // key; the other keys test it from below and above.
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
        // Fatal on purpose: the loop further down dereferences both results, which must hold a
        // value by then.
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
    // Identifiers go up in steps of 3, so adding 1 gives a number that lies between two listed
    // ones, or above the last, and is never in the file.
    const auto cuit = [](qint64 n, qint64 corrido = 0) {
        return QByteArray::number(20000000000LL + n * 3 + corrido);
    };
    for (qint64 n = 0; n < kLineas; ++n)
        f.write(lineaProvincia(cuit(n), 'D', 'N', "2,00", "1,00"));
    // Closing flushes what was written; the file is then reopened for reading, as the search
    // needs.
    f.close();
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    PadronIIBB::Provincia p(f);
    EXPECT_EQ(p.Registros(), kLineas);
    // Both ends with their neighbours, and the middle, are where a wrong bound in the halving
    // would show. Each is sought as listed and then one above, which must be missing.
    for (const qint64 n : {qint64(0), qint64(1), kLineas / 2, kLineas - 2, kLineas - 1}) {
        const auto hallado = p.Busco(QString::fromLatin1(cuit(n)));
        ASSERT_TRUE(hallado) << n;
        EXPECT_EQ(hallado->alicuotaPercepcion, QStringLiteral("2,00")) << n;
        EXPECT_EQ(hallado->alicuotaRetencion, QStringLiteral("1,00")) << n;
        EXPECT_FALSE(p.Busco(QString::fromLatin1(cuit(n, 1)))) << n;
    }
}

TEST(PadronIIBB, TheCityFileIsCleanedReadOnceAndItsCopyRemoved)
{
    QTemporaryDir carpeta;
    ASSERT_TRUE(carpeta.isValid());
    const QString ruta = carpeta.filePath(QStringLiteral("ARDJU008.txt"));
    {
        // The block closes the file, so its contents are on disk before it is opened as a
        // registry.
        QFile f(ruta);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        // Quoted fields, a NUL inside the name, which the cleaning takes away; a CUIT repeated
        // later; a taxpayer the run does not ask for.
        f.write("\"01032024\";\"01042024\";\"30042024\";\"30712345671\";\"C\";\"s\";\"N\";"
                "\"1,20\";\"0,50\";\"03\";\"07\";\"Ferreteria \0Sur\"\r\n",
                110);
        f.write(lineaCiudad("20111111112", 'D', 'N', "2,00", "1,00"));
        // Repeats the first CUIT with other rates. The first appearance wins, so 1,20 is expected
        // below and not 9,99.
        f.write(lineaCiudad("30712345671", 'D', 'B', "9,99", "9,99"));
        f.write(lineaCiudad("27222222223", 'D', 'N', "3,00", "1,00"));
    }
    // Chooses which taxpayers are kept in memory. Of four lines, one is rejected here and one is a
    // repeat, which leaves two.
    const auto interesa = [](const QString &clave) {
        return clave != QLatin1String("27222222223");
    };
    // The second round opens the same file with the Schema.ini of the first still in the folder
    // and its copy already gone.
    for (int vez = 0; vez < 2; ++vez) {
        // Declared outside the block because the path is checked after the object that owns the
        // copy has been destroyed.
        QString copia;
        {
            PadronIIBB::ArchivoCiudad ciudad;
            ASSERT_TRUE(ciudad.Abro(ruta, interesa));
            copia = ciudad.Copia();
            EXPECT_EQ(QFileInfo(copia).fileName(), QStringLiteral("PRARDJU008.txt"));
            EXPECT_TRUE(QFile::exists(copia));
            const auto &padron = ciudad.Padron();
            EXPECT_EQ(padron.contribuyentes.size(), 2) << "only the taxpayers asked for";
            EXPECT_FALSE(padron.danadas.Hay());
            const auto t = padron.Busco(QStringLiteral("30712345671"));
            ASSERT_TRUE(t);
            EXPECT_EQ(t->tipoContribuyente, QStringLiteral("C"));
            // The lower-case mark is handed over as it was written, not raised to a capital.
            EXPECT_EQ(t->marcaIncorporacion, QStringLiteral("s"));
            EXPECT_EQ(t->alicuotaPercepcion, QStringLiteral("1,20"));
            EXPECT_FALSE(padron.Busco(QStringLiteral("27222222223")));
        }
        EXPECT_FALSE(QFile::exists(copia)) << "the copy goes at the end";
        EXPECT_TRUE(QFile::exists(carpeta.filePath(QStringLiteral("Schema.ini"))));
    }
}

// A line of either registry that does not read refuses the file, every such line named with
// why: a rate read as 0 would exclude the taxpayer, and a line passed over would clear its rate.
TEST(PadronIIBB, ARegistryLineThatDoesNotReadRefusesTheFile)
{
    DialogosDePrueba dialogos;
    QTemporaryDir carpeta;
    ASSERT_TRUE(carpeta.isValid());
    // Each row gives one bad line per format and the start of the reason expected. The random
    // bytes carry no line end, so they run into the good line after them and still count as one
    // damaged line; their reason is matched only by its first word. Province rows keep 60
    // characters unless the length itself is at fault: "1.,5" fills the four places of a rate, and
    // the control character replaces the last one.
    const struct
    {
        const char *que;
        QByteArray ciudad, provincia;
        const char *motivoCiudad, *motivoProvincia;
    } casos[] = {
        {"random bytes", QByteArray::fromHex("8f01d3a7001bff3e2c9a"),
         QByteArray::fromHex("8f01d3a7001bff3e2c9a"), "tiene ", "tiene "},
        {"no CUIT", "01032024;01042024;30042024\r\n",
         QByteArray(lineaProvincia("20111111112", 'D', 'N', "2,00", "1,00"))
             .replace(27, 11, "2011111111X"),
         "el C.U.I.T. del campo 4 \"\" no se lee.", "el C.U.I.T. \"2011111111X\" no se lee."},
        {"a rate that is no number", lineaCiudad("20111111112", 'D', 'N', "X,00", "1,00"),
         lineaProvincia("20111111112", 'D', 'N', "X,00", "1,00"),
         "la alícuota de percepción \"X,00\" no se lee.",
         "la alícuota de percepción \"X,00\" no se lee."},
        {"a rate with two marks", lineaCiudad("20111111112", 'D', 'N', "1,2.3", "1,00"),
         lineaProvincia("20111111112", 'D', 'N', "1.,5", "1,00"),
         "la alícuota de percepción \"1,2.3\" no se lee.",
         "la alícuota de percepción \"1.,5\" no se lee."},
        {"cut short", "01032024;01042024;30042024;20111111112;D;N;N;1,00;0,5x\r\n",
         lineaProvincia("20111111112", 'D', 'N', "2,00", "1,00").left(40) + "\r\n",
         "la alícuota de retención \"0,5x\" no se lee.",
         "tiene 40 caracteres y el registro lleva 60."},
        {"a control character",
         QByteArray(lineaCiudad("20111111112", 'D', 'N', "2,00", "1,00"))
             .replace("Razon", "Raz\x1fn"),
         QByteArray(lineaProvincia("20111111112", 'D', 'N', "2,00", "1,00")).replace(59, 1, "\x7f"),
         "tiene caracteres que no son texto.", "tiene caracteres que no son texto."},
        {"one endless line", "0103;" + QByteArray(3000, 'x') + "\r\n",
         QByteArray(3000, 'x') + "\r\n", "pasa de 1024 caracteres.", "pasa de 1024 caracteres."},
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(c.que);
        const QString ruta = carpeta.filePath(QStringLiteral("padron.txt"));
        {
            QFile f(ruta);
            // Truncating matters because the cases share one path, and a longer earlier file would
            // leave its tail behind.
            ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
            f.write(lineaCiudad("20000000019", 'D', 'N', "2,00", "1,00") + c.ciudad +
                    lineaCiudad("30712345671", 'D', 'N', "2,00", "1,00"));
        }
        // The dialog recorder is shared by the cases; without this the count below would include
        // earlier refusals.
        dialogos.olvido();
        {
            PadronIIBB::ArchivoCiudad ciudad;
            EXPECT_FALSE(ciudad.Abro(ruta));
        }
        ASSERT_EQ(dialogos.mostrados().size(), 1);
        EXPECT_TRUE(dialogos.mostrados().front().texto.startsWith(
            QStringLiteral("El archivo ") + ruta +
            QStringLiteral(" tiene 1 línea dañada; no se grabó nada de él:\nLínea 2: ") +
            QString::fromUtf8(c.motivoCiudad)))
            << dialogos.mostrados().front().texto.toStdString();
        // A refused file leaves no cleaned copy behind.
        EXPECT_FALSE(QFile::exists(carpeta.filePath(QStringLiteral("PRpadron.txt"))));

        QByteArray provincia = lineaProvincia("20000000019", 'D', 'N', "2,00", "1,00") +
                               c.provincia +
                               lineaProvincia("30712345671", 'D', 'N', "2,00", "1,00");
        QBuffer archivo(&provincia);
        ASSERT_TRUE(archivo.open(QIODevice::ReadOnly));
        // The province check hands back the damaged lines as a list of number and reason, where
        // the city opening puts them in a dialog.
        const LineasDanadas danadas = PadronIIBB::RevisoProvincia(archivo);
        ASSERT_EQ(danadas.Cantidad(), 1);
        EXPECT_EQ(danadas.Nombradas().front().first, 2);
        EXPECT_TRUE(
            danadas.Nombradas().front().second.startsWith(QString::fromUtf8(c.motivoProvincia)))
            << danadas.Nombradas().front().second.toStdString();
    }
    // A province file out of CUIT order would hide taxpayers from the halving.
    QByteArray desordenado = lineaProvincia("30712345671", 'D', 'N', "2,00", "1,00") +
                             lineaProvincia("20000000019", 'D', 'N', "2,00", "1,00");
    QBuffer archivo(&desordenado);
    ASSERT_TRUE(archivo.open(QIODevice::ReadOnly));
    const LineasDanadas danadas = PadronIIBB::RevisoProvincia(archivo);
    // The line blamed is the second, whose CUIT is lower than the one before it; the first is not
    // reported.
    ASSERT_EQ(danadas.Cantidad(), 1);
    EXPECT_EQ(danadas.Nombradas().front().second,
              QStringLiteral("su C.U.I.T. 20000000019 viene después del 30712345671: el padrón "
                             "va en orden de C.U.I.T."));
}

TEST(PadronIIBB, ACityFileThatCannotBeReadStopsTheOpening)
{
    DialogosDePrueba dialogos;
    PadronIIBB::ArchivoCiudad ciudad;
    EXPECT_FALSE(ciudad.Abro(QDir::tempPath() + QStringLiteral("/no-existe-padron.txt")));
    EXPECT_EQ(dialogos.textos().size(), 1);
    // No copy was made, so no path is kept.
    EXPECT_TRUE(ciudad.Copia().isEmpty());
}

} // namespace
