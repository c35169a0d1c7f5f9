// The article import fed damaged copies of an intermediate file that an export wrote, the
// company on SQLite and on PostgreSQL: the file cut at many lengths and with bytes changed at
// random (a fixed seed, so that a failure repeats); each run ends, the program goes on, and the
// company holds exactly the articles the run counted as added.

#include "GeneracionArticulos.h"
#include "ImportacionTemporaria.h"
#include "PasoExportacion.h"
#include "TemporariaDePrueba.h"

#include <gtest/gtest.h>

#include <QFile>

#include <random>

namespace {

class TemporariaDanada : public TemporariaDePrueba
{
protected:
    void SetUp() override
    {
        TemporariaDePrueba::SetUp();
        if (HasFatalFailure())
            return;
        DatosGenerales.EstructuraArticulos = QStringLiteral("16");
        // Texts, decimals, a date and a null, over more than one page of the file.
        for (int i = 1; i <= 40; ++i)
            ejecuto(QStringLiteral("INSERT INTO ARTICULO (NUMERO,DESCRIP,PRESCOMPRA,PRULTCPAML,"
                                   "FECPPBATCH) VALUES ('A%1','Artículo %1','UN',%1.25,%2)")
                        .arg(i)
                        .arg(i % 3 == 0 ? QStringLiteral("NULL")
                                        : QStringLiteral("'2026-03-%1'")
                                              .arg(i % 28 + 1, 2, 10, QLatin1Char('0'))));
        ASSERT_TRUE(abroTemporaria("G"));
        dialogos.respondo(Dialogos::Respuesta::Aceptar);
        Consolidador::PasoExportacion exportacion(QStringLiteral("Generación de Artículos"));
        ASSERT_EQ(exportacion.Corro(Consolidador::GeneracionArticulos::Tablas(),
                                    QStringLiteral("ARTICULO"),
                                    Consolidador::GeneracionArticulos::Copias({}, {})),
                  Consolidador::PasoExportacion::Fin::Terminado);
        Consolidador::ConexionTemporaria->CloseDB();
        QFile archivo(carpeta.filePath(QStringLiteral("TMO7TMO7.MDB")));
        ASSERT_TRUE(archivo.open(QIODevice::ReadOnly));
        entero = archivo.readAll();
        ASSERT_GT(entero.size(), 4096);
        dialogos.respondoPor(&ImportacionTemporaria::Respondo);
    }
    void TearDown() override
    {
        dialogos.respondoPor({});
        DatosGenerales.EstructuraArticulos.clear();
        TemporariaDePrueba::TearDown();
    }

    QString carpetaDelArchivo() const { return carpeta.path() + QLatin1Char('/'); }

    QByteArray entero;
};

TEST_P(TemporariaDanada, ElArchivoEnteroTraeTodosSusArticulos)
{
    ASSERT_TRUE(ImportacionTemporaria::Importo(carpetaDelArchivo(), entero));
    EXPECT_EQ(ImportacionTemporaria::Articulos(), 40);
    EXPECT_TRUE(finales.isEmpty());
}

TEST_P(TemporariaDanada, CadaCopiaCortadaODaniadaTerminaConLaEmpresaComoLaCorridaLaCuenta)
{
    QList<std::pair<QString, QByteArray>> copias;
    // Cut inside the header, at and around page boundaries, and short of its last byte.
    for (const qsizetype largo :
         {qsizetype(0), qsizetype(1), qsizetype(15), qsizetype(16), qsizetype(99), qsizetype(100),
          qsizetype(512), qsizetype(1024), qsizetype(4095), qsizetype(4096), qsizetype(4097),
          entero.size() / 2, entero.size() - 1})
        copias.append({QStringLiteral("cortado en %1").arg(largo), entero.left(largo)});
    // One to eight bytes changed anywhere, the header and the first pages most often, where
    // the tables are described.
    std::mt19937 azar(147);
    for (int i = 0; i < 120; ++i) {
        QByteArray copia = entero;
        const qsizetype zona = i % 2 == 0 ? qMin<qsizetype>(copia.size(), 8192) : copia.size();
        const int cambios = int(azar() % 8) + 1;
        QStringList donde;
        for (int c = 0; c < cambios; ++c) {
            const qsizetype posicion = qsizetype(azar() % quint32(zona));
            copia[posicion] = char(azar() % 256);
            donde << QString::number(posicion);
        }
        copias.append(
            {QStringLiteral("bytes cambiados en ") + donde.join(QLatin1Char(',')), copia});
    }
    int conArticulos = 0;
    for (const auto &[como, copia] : copias) {
        EXPECT_TRUE(ImportacionTemporaria::Importo(carpetaDelArchivo(), copia))
            << como.toStdString();
        conArticulos += ImportacionTemporaria::Articulos() > 0 ? 1 : 0;
    }
    // The damage reaches the rows too, not only the opening of the file.
    EXPECT_GT(conArticulos, 0);
    // A damaged file is told and the program goes on.
    EXPECT_TRUE(finales.isEmpty());
}

TMOX_MOTORES_DE_PRUEBA(TemporariaDanada);

} // namespace
