/*
 * Compacts a real catalog file and checks the three names involved: the catalog, its backup and
 * the temporary copy. Each test starts from a catalog with one live row and much freed space, so a
 * sound result reads back as 'ok|nuevo' whichever file of the swap it came from. Success must
 * leave the old bytes as backup and no copy; failures are brought about by replaced file
 * operations, a blocked name, damaged bytes and a process killed midway, and after them the
 * catalog must still be there.
 */
#include "ArchivosCatalogo.h"
#include "CompactacionCatalogo.h"
#include "DialogosDePrueba.h"
#include "EsquemaCatalogo.h"
#include "RutasDePrueba.h"
#include "clsConexion.h"

#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// What a catalog file holds, read straight through the engine as the companion reads it: its
// integrity verdict and the rows of PARAMETROS.
QString ContenidoDe(const QString &ruta)
{
    if (!QFileInfo(ruta).isFile())
        return QStringLiteral("<no existe>");
    const QString nombre = QStringLiteral("LecturaCompactacion");
    QStringList partes;
    {
        // The inner block destroys db and the query before removeDatabase runs, since Qt warns
        // about a connection still in use and leaves its queries unusable. Removing it frees the
        // fixed name for the next call.
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), nombre);
        db.setDatabaseName(ruta);
        db.setConnectOptions(QStringLiteral("QSQLITE_OPEN_READONLY"));
        EXPECT_TRUE(db.open());
        QSqlQuery q(db);
        if (q.exec(QStringLiteral("PRAGMA integrity_check")) && q.next())
            partes.append(q.value(0).toString());
        if (q.exec(QStringLiteral("SELECT FUNCION FROM PARAMETROS ORDER BY PARAMETRO")))
            while (q.next())
                partes.append(q.value(0).toString());
        db.close();
    }
    QSqlDatabase::removeDatabase(nombre);
    return partes.join(QLatin1Char('|'));
}

// The fixture has the same name as the code it tests, so the tests write ::CompactacionCatalogo to
// reach the global one; without the leading colons the name would mean this class.
class CompactacionCatalogo : public testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_EQ(EsquemaCatalogo::CreoCatalogoVacio(carpeta()), QString());
        clsConexion cn;
        ArchivosCatalogo::PreparoConexion(cn, carpeta(), {}, {}, {});
        ASSERT_TRUE(ArchivosCatalogo::Abro(cn));
        // Rows written and deleted leave free pages that the compaction drops.
        for (int i = 0; i < 200; ++i)
            ASSERT_TRUE(cn.Execute(QStringLiteral("INSERT INTO PARAMETROS VALUES ('B%1', '%2')")
                                       .arg(i)
                                       .arg(QString(150, QLatin1Char('9')))));
        ASSERT_TRUE(cn.Execute(QStringLiteral("DELETE FROM PARAMETROS")));
        ASSERT_TRUE(cn.Execute(QStringLiteral("INSERT INTO PARAMETROS VALUES ('A', 'nuevo')")));
        // Closed here because the tests read the file's bytes directly and have it replaced.
        cn.CloseDB();
    }
    QString carpeta() const { return dir.path() + QLatin1Char('/'); }
    QString ruta(const QString &nombre) const { return carpeta() + nombre; }
    void escriboRespaldoAnterior()
    {
        QFile viejo(ruta(ArchivosCatalogo::kRespaldo));
        ASSERT_TRUE(viejo.open(QIODevice::WriteOnly));
        viejo.write("respaldo de la generación anterior");
    }

    QTemporaryDir dir;
    DialogosDePrueba dialogos;
};

TEST_F(CompactacionCatalogo, TheCatalogBecomesItsSoundCompactCopyAndTheFileBeforeItsBackup)
{
    escriboRespaldoAnterior();
    QFile antes(ruta(ArchivosCatalogo::kCatalogo));
    ASSERT_TRUE(antes.open(QIODevice::ReadOnly));
    const QByteArray bytesAntes = antes.readAll();
    antes.close();

    // Compacto returns the failure, so a false result is success. The handle on the old file was
    // closed just before, as Windows can refuse to rename a file that is open.
    EXPECT_FALSE(::CompactacionCatalogo::Compacto(carpeta()));

    EXPECT_EQ(ContenidoDe(ruta(ArchivosCatalogo::kCatalogo)), QStringLiteral("ok|nuevo"));
    EXPECT_LT(QFileInfo(ruta(ArchivosCatalogo::kCatalogo)).size(), bytesAntes.size());
    QFile respaldo(ruta(ArchivosCatalogo::kRespaldo));
    ASSERT_TRUE(respaldo.open(QIODevice::ReadOnly));
    EXPECT_EQ(respaldo.readAll(), bytesAntes);
    EXPECT_FALSE(QFile::exists(ruta(ArchivosCatalogo::kCompactado)));
}

TEST_F(CompactacionCatalogo, AFailureAtAnyStepLeavesTheCatalogAsItWasAndNoCopy)
{
    struct Caso
    {
        const char *nombre;
        bool fallaConservar;
        bool fallaReemplazar;
        bool copiaOcupada; // a folder under the copy's name that cannot be deleted
    };
    const Caso casos[] = {
        {"the copy's name taken", false, false, true},
        {"the backup not made", true, false, false},
        {"the copy not put in place", false, true, false},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.nombre);
        QFile::remove(ruta(ArchivosCatalogo::kRespaldo));
        QDir(carpeta()).rmdir(ArchivosCatalogo::kCompactado);
        if (c.copiaOcupada) {
            // The child folder 'x' keeps the copy's name from being freed, since a folder that is
            // not empty cannot be removed by a plain delete.
            ASSERT_TRUE(QDir(carpeta()).mkpath(ArchivosCatalogo::kCompactado + QStringLiteral("/x")));
        }
        ::CompactacionCatalogo::Archivos archivos = ::CompactacionCatalogo::ArchivosDelSistema();
        // Reports an error without touching the disk, so what is found afterwards is the work of
        // the remaining real operations and of the clean-up.
        const auto falla = [](const QString &, const QString &) {
            return std::make_error_code(std::errc::permission_denied);
        };
        if (c.fallaConservar)
            archivos.conservo = falla;
        if (c.fallaReemplazar)
            archivos.reemplazo = falla;

        const auto fallo = ::CompactacionCatalogo::Compacto(carpeta(), archivos);
        ASSERT_TRUE(fallo);
        EXPECT_TRUE(::CompactacionCatalogo::TextoDelFallo(*fallo).startsWith(
            QStringLiteral("Error Nº: ")));
        EXPECT_EQ(ContenidoDe(ruta(ArchivosCatalogo::kCatalogo)), QStringLiteral("ok|nuevo"));
        // In this case the folder was put there by the test, so the test removes it; the
        // compaction after the loop needs the name free. In the other two the clean-up is
        // Compacto's: when the replacement fails the backup was already made, and it has to go
        // too.
        if (c.copiaOcupada) {
            QDir(ruta(ArchivosCatalogo::kCompactado)).removeRecursively();
        } else {
            EXPECT_FALSE(QFile::exists(ruta(ArchivosCatalogo::kCompactado)));
            EXPECT_FALSE(QFile::exists(ruta(ArchivosCatalogo::kRespaldo)))
                << "no backup is left that would change with the catalog";
        }
    }
    // The catalog that stayed still compacts as usual.
    EXPECT_FALSE(::CompactacionCatalogo::Compacto(carpeta()));
    EXPECT_EQ(ContenidoDe(ruta(ArchivosCatalogo::kCatalogo)), QStringLiteral("ok|nuevo"));
}

TEST_F(CompactacionCatalogo, ADamagedCatalogIsNotCompactedAndTheBackupBeforeStays)
{
    escriboRespaldoAnterior();
    // ReadWrite does not truncate, so the rest of the file keeps its bytes and the first page
    // still looks like a database.
    QFile catalogo(ruta(ArchivosCatalogo::kCatalogo));
    ASSERT_TRUE(catalogo.open(QIODevice::ReadWrite));
    // The second page, where the first table's rows begin, overwritten.
    catalogo.seek(4096);
    catalogo.write(QByteArray(4096, '\xa5'));
    catalogo.seek(0);
    const QByteArray danado = catalogo.readAll();
    catalogo.close();

    EXPECT_TRUE(::CompactacionCatalogo::Compacto(carpeta()));
    QFile despues(ruta(ArchivosCatalogo::kCatalogo));
    ASSERT_TRUE(despues.open(QIODevice::ReadOnly));
    EXPECT_EQ(despues.readAll(), danado);
    // The earlier backup may be the last good file, so a damaged catalog must not take its place.
    QFile respaldo(ruta(ArchivosCatalogo::kRespaldo));
    ASSERT_TRUE(respaldo.open(QIODevice::ReadOnly));
    EXPECT_EQ(respaldo.readAll(), QByteArray("respaldo de la generación anterior"));
    EXPECT_FALSE(QFile::exists(ruta(ArchivosCatalogo::kCompactado)));
}

TEST_F(CompactacionCatalogo, AWorkstationEndedAtAnyMomentOfItsCompactionsLeavesASoundCatalog)
{
    // Killed after a different number of rounds each time, at whatever step it was on.
    for (const int rondas : {1, 2, 3, 5, 8, 13}) {
        SCOPED_TRACE(rondas);
        QProcess otro;
        otro.start(RutasDePrueba::ProgramaVecino(QStringLiteral("generador_catalogo_de_prueba")),
                   {carpeta(), QStringLiteral("compacta")});
        ASSERT_TRUE(otro.waitForStarted());
        int vistas = 0;
        // The program prints 'ronda' as it goes, and a single read may bring several lines, so
        // vistas can pass rondas. The kill point is therefore approximate, which suits a test of
        // any moment.
        while (vistas < rondas) {
            ASSERT_TRUE(otro.waitForReadyRead(60000)) << otro.readAllStandardError().toStdString();
            while (otro.canReadLine())
                vistas += otro.readLine() == "ronda\n" ? 1 : 0;
        }
        // kill gives the process no chance to clean up, and waiting for its end makes sure that it
        // no longer writes while the file is read.
        otro.kill();
        ASSERT_TRUE(otro.waitForFinished(60000));
        EXPECT_EQ(ContenidoDe(ruta(ArchivosCatalogo::kCatalogo)), QStringLiteral("ok|nuevo"));
    }
    // What the last one left halfway goes at the next compaction.
    EXPECT_FALSE(::CompactacionCatalogo::Compacto(carpeta()));
    EXPECT_EQ(ContenidoDe(ruta(ArchivosCatalogo::kCatalogo)), QStringLiteral("ok|nuevo"));
    EXPECT_EQ(ContenidoDe(ruta(ArchivosCatalogo::kRespaldo)), QStringLiteral("ok|nuevo"));
    EXPECT_FALSE(QFile::exists(ruta(ArchivosCatalogo::kCompactado)));
}

} // namespace
