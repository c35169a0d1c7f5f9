/*
 * Writes small ini files in a temporary folder and checks how ArchivoIni reads a value, lists the
 * keys of a section and stores a value. The fixture puts raw bytes on disk, ArchivoIni works on
 * the path, and the fixture brings the raw bytes back. The tests can thus compare the decoded text
 * as well as the exact bytes: code page, line ends, comments and order. All but the test that
 * creates a file start from kBase, whose odd spacing and repeated key are there on purpose.
 */
#include "ArchivoIni.h"

#include "ImpresionQt.h"

#include <gtest/gtest.h>

#include <QByteArray>
#include <QFile>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

namespace {

// GoogleTest builds a new fixture for each test, so each has its own folder and none sees what
// another wrote.
class ArchivoDePerfil : public ::testing::Test
{
protected:
    void SetUp() override { ASSERT_TRUE(dir.isValid()); }

    // Replaces the whole file and returns its path. The file is opened without text mode, so line
    // ends reach the disk as given, and it is closed on return, before anyone reads it.
    QString escribo(const QByteArray &contenido)
    {
        const QString ruta = dir.filePath(QStringLiteral("Tmox7.ini"));
        QFile f(ruta);
        // Not an ASSERT, because that returns without a value and this function has to return the
        // path.
        EXPECT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(contenido);
        return ruta;
    }

    // The raw bytes, unlike ArchivoIni::leo, which gives a decoded value. A file that cannot be
    // opened gives the same empty result as an empty one.
    QByteArray leo(const QString &ruta)
    {
        QFile f(ruta);
        if (!f.open(QIODevice::ReadOnly))
            return {};
        return f.readAll();
    }

    QTemporaryDir dir;
};

// Holds the edge cases together: blanks around a name and its value, an indented key, a key
// commented out, a value with '=' and ';' inside, an empty value, the same key in two sections,
// and Windows-1252 letters. Tests rely on its line order, so a line added here can break them.
const QByteArray kBase("; configuracion de la base\r\n"
                       "[DATABASE]\r\n"
                       "Base = PostgreSQL \r\n"
                       "  Servidor=DBHOST\r\n"
                       ";Catalogo=VIEJO\r\n"
                       "CADENA=DSN=Gestion;UID=tmox\r\n"
                       "VACIA=\r\n"
                       "\r\n"
                       "[Contabilidad]\r\n"
                       "BASE=SQLITE\r\n"
                       "EMPRESA=Compa\xf1\xed"
                       "a\r\n");

TEST_F(ArchivoDePerfil, LecturaSinDistinguirMayusculasYConValoresRecortados)
{
    const QString ruta = escribo(kBase);
    // The value of CADENA starts after the first '=' only, and the ';' inside it does not begin a
    // comment. BASE must come from the section asked for, as both sections have one.
    const struct
    {
        const char *seccion;
        const char *clave;
        const char *valor;
    } casos[] = {
        {"DATABASE", "BASE", "PostgreSQL"},
        {"database", "base", "PostgreSQL"},
        {"DataBase", "servidor", "DBHOST"},
        {"DATABASE", "CADENA", "DSN=Gestion;UID=tmox"},
        {"DATABASE", "VACIA", ""},
        {"CONTABILIDAD", "BASE", "SQLITE"},
        {"contabilidad", "Empresa", "Compa\u00f1\u00eda"},
    };
    for (const auto &caso : casos) {
        SCOPED_TRACE(std::string(caso.seccion) + " " + caso.clave);
        const auto valor =
            ArchivoIni::leo(ruta, QString::fromUtf8(caso.seccion), QString::fromUtf8(caso.clave));
        // VACIA is present with an empty text, which is not the same as a missing key: it has a
        // value, and that value is empty.
        ASSERT_TRUE(valor.has_value());
        EXPECT_EQ(*valor, QString::fromUtf8(caso.valor));
    }
}

TEST_F(ArchivoDePerfil, LoQueFaltaNoTieneValor)
{
    const QString ruta = escribo(kBase);
    // A commented key is not a key; a key of another section is not found in this one.
    EXPECT_FALSE(ArchivoIni::leo(ruta, QStringLiteral("DATABASE"), QStringLiteral("CATALOGO")));
    EXPECT_FALSE(ArchivoIni::leo(ruta, QStringLiteral("DATABASE"), QStringLiteral("EMPRESA")));
    EXPECT_FALSE(ArchivoIni::leo(ruta, QStringLiteral("OTRA"), QStringLiteral("BASE")));
    // A missing file counts as a missing key and gives no value.
    EXPECT_FALSE(ArchivoIni::leo(dir.filePath(QStringLiteral("no.ini")), QStringLiteral("A"),
                                 QStringLiteral("B")));
    // The fourth argument is what a missing key gives; the next check shows that it does not
    // replace a value that is there.
    EXPECT_EQ(ArchivoIni::leo(ruta, QStringLiteral("DATABASE"), QStringLiteral("CATALOGO"),
                              QStringLiteral("GESTION")),
              QStringLiteral("GESTION"));
    EXPECT_EQ(ArchivoIni::leo(ruta, QStringLiteral("DATABASE"), QStringLiteral("BASE"),
                              QStringLiteral("X")),
              QStringLiteral("PostgreSQL"));
}

TEST_F(ArchivoDePerfil, ArchivoConFinesDeLineaLf)
{
    QByteArray soloLf = kBase;
    soloLf.replace("\r\n", "\n");
    const QString ruta = escribo(soloLf);
    EXPECT_EQ(ArchivoIni::leo(ruta, QStringLiteral("DATABASE"), QStringLiteral("BASE")),
              QStringLiteral("PostgreSQL"));
    EXPECT_EQ(ArchivoIni::leo(ruta, QStringLiteral("CONTABILIDAD"), QStringLiteral("EMPRESA")),
              QStringLiteral("Compa\u00f1\u00eda"));
}

TEST_F(ArchivoDePerfil, ClavesEnElOrdenDelArchivo)
{
    const QString ruta = escribo(kBase);
    // The names come back as spelled in the file, without indentation or blanks: "Base" and not
    // "BASE". The commented key is left out, and the key with no value is listed.
    EXPECT_EQ(ArchivoIni::claves(ruta, QStringLiteral("database")),
              (QStringList{QStringLiteral("Base"), QStringLiteral("Servidor"),
                           QStringLiteral("CADENA"), QStringLiteral("VACIA")}));
    EXPECT_TRUE(ArchivoIni::claves(ruta, QStringLiteral("OTRA")).isEmpty());
}

TEST_F(ArchivoDePerfil, GraboCreaArchivoSeccionYClave)
{
    const QString ruta = dir.filePath(QStringLiteral("nuevo.ini"));
    // Neither the file nor the section exists yet. The second call finds both and must add its key
    // under the same heading, without repeating it.
    ASSERT_TRUE(ArchivoIni::grabo(ruta, QStringLiteral("DATABASE"), QStringLiteral("BASE"),
                                  QStringLiteral("SQLITE")));
    ASSERT_TRUE(ArchivoIni::grabo(ruta, QStringLiteral("DATABASE"), QStringLiteral("EMPRESA"),
                                  QStringLiteral("Compa\u00f1\u00eda")));
    EXPECT_EQ(leo(ruta), QByteArray("[DATABASE]\r\nBASE=SQLITE\r\nEMPRESA=Compa\xf1\xed"
                                    "a\r\n"));
    EXPECT_EQ(ArchivoIni::leo(ruta, QStringLiteral("DATABASE"), QStringLiteral("EMPRESA")),
              QStringLiteral("Compa\u00f1\u00eda"));
}

TEST_F(ArchivoDePerfil, GraboReemplazaEnSuLugarYConservaElResto)
{
    QByteArray soloLf = kBase;
    soloLf.replace("\r\n", "\n");
    const QString ruta = escribo(soloLf);
    ASSERT_TRUE(ArchivoIni::grabo(ruta, QStringLiteral("database"), QStringLiteral("BASE"),
                                  QStringLiteral("SQLITE")));

    const QByteArray bytes = leo(ruta);
    // Every line is written back with CR LF, even those that were read with LF alone.
    EXPECT_FALSE(QByteArray(bytes).replace("\r\n", "").contains('\n'));
    // Splitting at LF leaves a CR at the end of each line and an empty piece after the last line
    // end. Both are removed below, so that the lines compare equal to those of the LF text.
    QList<QByteArray> lineas = bytes.split('\n');
    ASSERT_FALSE(lineas.isEmpty());
    if (lineas.last().isEmpty())
        lineas.removeLast();
    for (QByteArray &linea : lineas)
        if (linea.endsWith('\r'))
            linea.chop(1);
    const QList<QByteArray> originales = soloLf.split('\n');
    // The original text ends in a line end, so its split has one empty piece more than it has
    // lines: 12 pieces for 11 lines.
    ASSERT_EQ(lineas.size(), originales.size() - 1);
    for (qsizetype i = 0; i < lineas.size(); ++i) {
        SCOPED_TRACE(originales.at(i).toStdString());
        // Index 2 is "Base = PostgreSQL ", after the comment and the section heading.
        if (i == 2) {
            // The key keeps its place; only its value changed.
            EXPECT_TRUE(lineas.at(i).trimmed().toUpper().startsWith("BASE"));
            // The spelling of the name and any blanks before '=' are left open, but nothing may
            // stand between '=' and the value or after it.
            EXPECT_TRUE(lineas.at(i).endsWith("=SQLITE"));
        } else {
            // This also covers the BASE key of the other section, which must keep its own value.
            EXPECT_EQ(lineas.at(i), originales.at(i));
        }
    }
    EXPECT_EQ(ArchivoIni::leo(ruta, QStringLiteral("DATABASE"), QStringLiteral("BASE")),
              QStringLiteral("SQLITE"));
}

TEST_F(ArchivoDePerfil, GraboClaveNuevaDentroDeSuSeccion)
{
    const QString ruta = escribo(kBase);
    // The section is followed by another one, so the key has to be inserted after VACIA; put at
    // the end of the file, it would belong to Contabilidad.
    ASSERT_TRUE(ArchivoIni::grabo(ruta, QStringLiteral("DATABASE"), QStringLiteral("PWD"),
                                  QStringLiteral("01234567")));
    ASSERT_TRUE(ArchivoIni::grabo(ruta, QStringLiteral("TEST"), QStringLiteral("TRAZASELECT"),
                                  QStringLiteral("S")));
    EXPECT_EQ(
        ArchivoIni::claves(ruta, QStringLiteral("DATABASE")),
        (QStringList{QStringLiteral("Base"), QStringLiteral("Servidor"), QStringLiteral("CADENA"),
                     QStringLiteral("VACIA"), QStringLiteral("PWD")}));
    EXPECT_EQ(ArchivoIni::claves(ruta, QStringLiteral("CONTABILIDAD")),
              (QStringList{QStringLiteral("BASE"), QStringLiteral("EMPRESA")}));
    EXPECT_EQ(ArchivoIni::leo(ruta, QStringLiteral("TEST"), QStringLiteral("TRAZASELECT")),
              QStringLiteral("S"));
    const QByteArray bytes = leo(ruta);
    EXPECT_TRUE(bytes.startsWith("; configuracion de la base\r\n"));
    EXPECT_TRUE(bytes.contains(";Catalogo=VIEJO\r\n"));
    // A section that did not exist goes after all the others, with its heading and its key as the
    // last two lines.
    EXPECT_TRUE(bytes.endsWith("[TEST]\r\nTRAZASELECT=S\r\n")) << bytes.toStdString();
}

TEST_F(ArchivoDePerfil, GraboFallaDondeNoPuedeEscribir)
{
    const QString ruta = escribo(kBase);
    // A file cannot be created under a regular file, not even by the superuser.
    const QString imposible = ruta + QStringLiteral("/otro.ini");
    EXPECT_FALSE(ArchivoIni::grabo(imposible, QStringLiteral("A"), QStringLiteral("B"),
                                   QStringLiteral("C")));
    EXPECT_FALSE(QFile::exists(imposible));
    // The failed attempt must also leave the regular file used as a folder with its bytes
    // unchanged.
    EXPECT_EQ(leo(ruta), kBase);
}

} // namespace
