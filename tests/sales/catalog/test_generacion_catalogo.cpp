/*
 * Runs the steps that write settings, messages and the background picture into an empty catalog,
 * first one by one and then as a whole run through Genero. The single steps are checked by reading
 * the tables back and by refusing their statements in turn. The whole run is checked for its lock
 * against other workstations, for the compaction at its end and for a file that a separate Python
 * script can read. The fixture's dialogos records the messages shown, which is how a refusal is
 * told from a silent failure.
 */
#include "AjustesCatalogo.h"
#include "CerrojoDeArchivo.h"
#include "ArchivosCatalogo.h"
#include "ConexionQueFalla.h"
#include "DialogosDePrueba.h"
#include "EsquemaCatalogo.h"
#include "FilasDeCatalogo.h"
#include "GeneracionCatalogo.h"
#include "Recordset.h"
#include "RutasDePrueba.h"
#include "clsConexion.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QImage>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// What the steps that write the catalog from the settings leave in it, table by table.
class GeneracionDelCatalogo : public testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_EQ(EsquemaCatalogo::CreoCatalogoVacio(carpeta()), QString());
        ArchivosCatalogo::PreparoConexion(catalogo, carpeta(), {}, {}, {});
    }
    QString carpeta() const { return dir.path() + QLatin1Char('/'); }

    QString filas(const QString &consulta) { return FilasDeCatalogo(catalogo, consulta); }
    // The picture enters by its length, enough to notice one lost or replaced by another of a
    // different size without putting its bytes in the text.
    QString contenido()
    {
        return filas(QStringLiteral("SELECT PARAMETRO, FUNCION FROM PARAMETROS ORDER BY "
                                    "PARAMETRO")) +
               QLatin1Char('#') +
               filas(QStringLiteral("SELECT CLIENTE, MENSAJE, DESTINO FROM MENSAJES ORDER BY "
                                    "ID")) +
               QLatin1Char('#') +
               filas(QStringLiteral("SELECT NUMERO, FORMA, LENGTH(IMAGEN) FROM IMAGENES"));
    }
    // The list names are given as code, dash and name, and each becomes a row of its own:
    // '01-Mayorista' is stored under 'GP20101' as 'Mayorista'.
    bool parametros()
    {
        AjustesCatalogo a;
        a.contacto = QStringLiteral("Marta");
        a.listaDefecto = QStringLiteral("01");
        a.listas = {QStringLiteral("01"), QStringLiteral("03")};
        return generacion.Parametros(a, EmpresaCatalogo{}, QDate(2026, 12, 29), true,
                                     {QStringLiteral("01-Mayorista"),
                                      QStringLiteral("03-Minorista")});
    }
    // The three messages cover the cases of the text: the first loses its outer blanks, the second
    // is blank and is not written, the third goes as it is.
    bool mensajes()
    {
        const QDateTime cuando(QDate(2026, 12, 29), QTime(10, 30, 5));
        return generacion.Mensajes({{cuando, {}, QStringLiteral(" a todos "), QStringLiteral("T")},
                                    {cuando, QStringLiteral("12"), QStringLiteral("   "),
                                     QStringLiteral("P")},
                                    {cuando, QStringLiteral("12"), QStringLiteral("a uno"),
                                     QStringLiteral("P")}});
    }
    bool imagen()
    {
        QImage fondo(40, 30, QImage::Format_RGB32);
        fondo.fill(Qt::darkCyan);
        return generacion.Imagen(2, fondo);
    }

    QTemporaryDir dir;
    DialogosDePrueba dialogos;
    clsConexion catalogo;
    clsConexion empresa; // never read by these steps
    QStringList avances;
    // Members are built in the order of their declaration, so generacion stays after the two
    // connections it receives and the list its callback appends to.
    GeneracionCatalogo generacion{empresa, catalogo, [this](const QString &texto, int, int) {
                                      avances.append(texto);
                                  }};
};

TEST_F(GeneracionDelCatalogo, TheSettingsMessagesAndPictureAreWrittenAsTheCompanionReadsThem)
{
    ASSERT_TRUE(parametros());
    ASSERT_TRUE(mensajes());
    ASSERT_TRUE(imagen());

    EXPECT_EQ(filas(QStringLiteral("SELECT PARAMETRO, FUNCION FROM PARAMETROS WHERE PARAMETRO "
                                   ">= 'GP201' ORDER BY PARAMETRO")),
              QStringLiteral("GP20101|Mayorista;GP20103|Minorista"));
    // Settings are stored scrambled, so the raw rows are not compared: they go through Leo, and
    // its result must give back what parametros() set.
    QList<ParametrosCatalogo::Fila> leidas;
    ASSERT_TRUE(ArchivosCatalogo::Abro(catalogo));
    Recordset rst;
    catalogo.OpenRecordset(QStringLiteral("SELECT PARAMETRO, FUNCION FROM PARAMETROS"), rst, 0, 0);
    for (; !rst.Eof(); rst.MoveNext())
        leidas.append({rst.Texto(QStringLiteral("PARAMETRO")), rst.Texto(QStringLiteral("FUNCION"))});
    catalogo.CloseDB();
    const AjustesCatalogo l = AjustesCatalogoFilas::Leo(leidas);
    EXPECT_EQ(l.contacto, QStringLiteral("Marta"));
    EXPECT_EQ(l.listas, QStringList({QStringLiteral("01"), QStringLiteral("03")}));

    EXPECT_EQ(filas(QStringLiteral("SELECT CLIENTE, MENSAJE, DESTINO, FECHA FROM MENSAJES ORDER "
                                   "BY ID")),
              QStringLiteral("|a todos|T|2026-12-29 10:30:05;12|a uno|P|2026-12-29 10:30:05"));

    ASSERT_TRUE(ArchivosCatalogo::Abro(catalogo));
    Recordset img;
    catalogo.OpenRecordset(QStringLiteral("SELECT IMAGEN, FORMA FROM IMAGENES WHERE NUMERO = 1"),
                           img, 0, 0);
    ASSERT_FALSE(img.Eof());
    QImage leida;
    // The size is compared and not the pixels, since JPEG is lossy and the colours may come back
    // slightly changed.
    EXPECT_TRUE(leida.loadFromData(img.Fields(QStringLiteral("IMAGEN")).toByteArray(), "JPG"));
    EXPECT_EQ(leida.size(), QSize(40, 30));
    EXPECT_EQ(img.Fields(QStringLiteral("FORMA")).toInt(), 2);
    catalogo.CloseDB();
    EXPECT_EQ(QDir(carpeta()).entryList(QDir::Files), QStringList{ArchivosCatalogo::kCatalogo})
        << "the picture passes through no file";

    // Without a picture, or with no layout, the stored picture stays.
    ASSERT_TRUE(generacion.Imagen(0, QImage()));
    EXPECT_TRUE(filas(QStringLiteral("SELECT FORMA, LENGTH(IMAGEN) > 0 FROM IMAGENES")) ==
                QStringLiteral("0|1"));
    // Progress counts the messages received, not those written: it reaches 3 of 3 although the
    // blank one left two rows.
    EXPECT_TRUE(avances.contains(QStringLiteral("Generando Mensajes, Registro 3 de 3")));
}

TEST_F(GeneracionDelCatalogo, AStatementRefusedAtAnyPointOfAStepLeavesItsTablesAsBefore)
{
    ASSERT_TRUE(parametros());
    ASSERT_TRUE(mensajes());
    ASSERT_TRUE(imagen());
    struct Paso
    {
        const char *nombre;
        std::function<bool()> corro;
    };
    const Paso pasos[] = {
        {"Parametros", [this] { return parametros(); }},
        {"Mensajes", [this] { return mensajes(); }},
        {"Imagen", [this] { return imagen(); }},
    };
    for (const Paso &p : pasos) {
        // Each settings row is scrambled anew at every write: the step's own success changes it.
        const QString antes = contenido();
        for (int n = 1;; ++n) {
            SCOPED_TRACE(std::string(p.nombre) + " " + std::to_string(n));
            bool fallo = false;
            bool resultado = false;
            {
                const ConexionQueFalla falla(catalogo, n);
                resultado = p.corro();
                fallo = falla.fallo();
            }
            if (!fallo) {
                EXPECT_TRUE(resultado);
                break;
            }
            EXPECT_FALSE(resultado);
            EXPECT_EQ(contenido(), antes);
        }
    }
}

} // namespace

namespace {

TEST_F(GeneracionDelCatalogo, ARunEndsCompactedAndIsRefusedWhileAnotherWorkstationGenerates)
{
    AjustesCatalogo ajustes;
    PedidoGeneracion pedido;
    pedido.hoy = QDate(2026, 12, 29);
    pedido.mensajes = {{QDateTime(pedido.hoy, QTime(9, 0)), {}, QStringLiteral("hola"),
                        QStringLiteral("T")}};
    {
        // Takes the very file that Genero locks, so the name built here has to match the one it
        // uses. The lock lasts as long as otro, and the end of the block releases it for the
        // second run.
        const auto otro = CerrojoDeArchivo::Tomo(
            ArchivosCatalogo::Ruta(carpeta(), ArchivosCatalogo::kCatalogo) +
            QStringLiteral("-generacion.lck"));
        ASSERT_TRUE(otro);
        EXPECT_FALSE(generacion.Genero(ajustes, pedido));
        EXPECT_EQ(dialogos.titulos(), QStringList{QStringLiteral("Generación del Catálogo")});
        // The refusal comes before anything is written: no settings row and no backup.
        EXPECT_EQ(filas(QStringLiteral("SELECT COUNT(*) FROM PARAMETROS")), QStringLiteral("0"));
        EXPECT_FALSE(QFile::exists(carpeta() + ArchivosCatalogo::kRespaldo));
    }
    EXPECT_TRUE(generacion.Genero(ajustes, pedido));
    EXPECT_EQ(filas(QStringLiteral("SELECT MENSAJE FROM MENSAJES")), QStringLiteral("hola"));
    EXPECT_TRUE(QFile::exists(carpeta() + ArchivosCatalogo::kRespaldo));
    EXPECT_FALSE(QFile::exists(carpeta() + ArchivosCatalogo::kCompactado));
}

} // namespace

namespace {

TEST_F(GeneracionDelCatalogo, ACompanionReadsTheSettingsFromTheFileWithTheKeyAlone)
{
    AjustesCatalogo ajustes;
    // 45 letters plus the 7 characters of ' Ibáñez' make 52, and the file keeps 50, ending in '
    // Ibáñ'. The accented letters fall just before the cut, so a limit counted in UTF-8 bytes
    // would give a shorter text.
    ajustes.contacto = QString(45, QLatin1Char('x')) + QStringLiteral(" Ibáñez");
    ajustes.protocolo = QStringLiteral("F");
    ajustes.ftpServidor = QStringLiteral("ftp.ejemplo.com.ar");
    ajustes.ftpCarpeta = QStringLiteral("/pub");
    ajustes.ftpUsuario = QStringLiteral("bajada");
    ajustes.ftpPassword = QStringLiteral("s3cr3t");
    PedidoGeneracion pedido;
    pedido.hoy = QDate(2026, 12, 29);
    ASSERT_TRUE(generacion.Genero(ajustes, pedido));

    QProcess lector;
    // The script shares no code with the generator, so it can print the settings just from the
    // file and these arguments. It needs python3 on the path; if it does not start, the wait below
    // returns false and the test stops there.
    lector.start(QStringLiteral("python3"),
                 {RutasDePrueba::Fixture(QStringLiteral("lector_catalogo.py")),
                  carpeta() + ArchivosCatalogo::kCatalogo, QStringLiteral("QTRMXPZ"),
                  QStringLiteral("2"), QStringLiteral("2"), QStringLiteral("8"),
                  QStringLiteral("4"), QStringLiteral("22"), QStringLiteral("1")});
    ASSERT_TRUE(lector.waitForFinished(60000));
    EXPECT_EQ(lector.exitCode(), 0) << lector.readAllStandardError().toStdString();
    // The output ends in a line break, so the split leaves an empty last element.
    EXPECT_EQ(QString::fromUtf8(lector.readAllStandardOutput()).split(QLatin1Char('\n')),
              QStringList({ajustes.contacto.left(50),
                           QStringLiteral("ftp.ejemplo.com.ar | /pub | bajada | s3cr3t"),
                           QStringLiteral("29/dic/2026 | 0 | 0"), QString()}));
}

} // namespace

namespace {

TEST_F(GeneracionDelCatalogo, ASecondWorkstationIsRefusedWhileAnotherGeneratesAndNotOnceItIsGone)
{
    AjustesCatalogo ajustes;
    PedidoGeneracion pedido;
    pedido.hoy = QDate(2026, 12, 29);
    // Returns once the other process has printed 'generando', which means that it is inside its
    // run; starting Genero earlier would be a race. An ASSERT that fails in here leaves the lambda
    // and not the test.
    const auto otroPuesto = [this](QProcess &otro) {
        otro.start(RutasDePrueba::ProgramaVecino(QStringLiteral("generador_catalogo_de_prueba")),
                   {carpeta(), QStringLiteral("espera")});
        ASSERT_TRUE(otro.waitForStarted());
        while (!otro.canReadLine())
            ASSERT_TRUE(otro.waitForReadyRead(60000)) << otro.readAllStandardError().toStdString();
        EXPECT_EQ(otro.readLine(), QByteArray("generando\n"));
    };
    {
        QProcess otro;
        otroPuesto(otro);
        EXPECT_FALSE(generacion.Genero(ajustes, pedido));
        EXPECT_EQ(dialogos.titulos(), QStringList{QStringLiteral("Generación del Catálogo")});
        // The other process waits for input in the middle of its run; this line lets it go on,
        // finish and write its own message.
        otro.write("\n");
        otro.closeWriteChannel();
        ASSERT_TRUE(otro.waitForFinished(60000));
        EXPECT_EQ(otro.exitCode(), 0) << otro.readAllStandardError().toStdString();
        EXPECT_EQ(filas(QStringLiteral("SELECT MENSAJE FROM MENSAJES")),
                  QStringLiteral("del otro puesto"))
            << "the refused run wrote nothing over the other's";
    }
    // One ended without a word in the middle of its run lets the generation go.
    QProcess otro;
    otroPuesto(otro);
    otro.kill();
    // The lock is held by the process, so the test waits until it has really ended before
    // generating.
    ASSERT_TRUE(otro.waitForFinished(60000));
    // Drops the refusal recorded in the first half, so that the last check speaks of the final run
    // alone.
    dialogos.olvido();
    EXPECT_TRUE(generacion.Genero(ajustes, pedido));
    EXPECT_TRUE(dialogos.mostrados().isEmpty());
}

} // namespace
