// Two companies, each in its folder with its base ini and users file, on the engines of a pair
// (SQLite and PostgreSQL either way, and each with itself): the consolidator opens the first,
// exports its articles into the intermediate file, opens the second and imports them, and the
// second ends with the first's articles column for column; and a branch's stock vouchers reach
// the central house with their items, serial numbers and stock.

#include "ActualizacionArticulos.h"
#include "ActualizacionMovStock.h"
#include "AperturaConsolidador.h"
#include "BaseDePrueba.h"
#include "BaseIniDePrueba.h"
#include "BaseTemporaria.h"
#include "ConexionesConsolidador.h"
#include "DatosGenerales.h"
#include "DialogosDePrueba.h"
#include "EmpresaActual.h"
#include "GeneracionArticulos.h"
#include "GeneracionMovStock.h"
#include "LoginDePrueba.h"
#include "NombresDePrueba.h"
#include "NumerosYParametros.h"
#include "PasoExportacion.h"
#include "PasoImportacion.h"
#include "PerfilUsuario.h"
#include "Recordset.h"
#include "Sistema.h"

#include <gtest/gtest.h>

#include <QTemporaryDir>

#include <memory>
#include <utility>

namespace {

using Consolidador::ActualizacionArticulos;
using ParDeMotores = std::pair<MotorDePrueba, MotorDePrueba>;

class DosEmpresasConsolidadas : public testing::TestWithParam<ParDeMotores>
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(estacion.isValid());
        ASSERT_TRUE(intermedia.isValid());
        qputenv("TMOX_REGISTRO", estacion.filePath(QStringLiteral("Tmox7.ini")).toLocal8Bit());
        qputenv("XDG_RUNTIME_DIR", estacion.path().toLocal8Bit());
        // Each company a database of its own, its base ini written as soon as it is made: on
        // PostgreSQL a database made later becomes the one the test's connection settings name.
        for (auto [base, motor] :
             {std::pair{&origen, GetParam().first}, std::pair{&destino, GetParam().second}}) {
            *base =
                std::make_unique<BaseDePrueba>(motor, BaseDePrueba::Contenido::TablasDeLaEmpresa);
            ASSERT_TRUE((*base)->lista()) << (*base)->motivo().toStdString();
            BaseIniDePrueba::Escribo(**base, {});
            BaseIniDePrueba::EscriboUsuarios((*base)->carpeta(), QStringLiteral("1111"));
        }
        Consolidador::CreoConexiones();
        Sistema::reemplazoFinDelPrograma([this](int codigo) { finales.append(codigo); });
        dialogos.soloLosEsperados();
    }
    void TearDown() override
    {
        Consolidador::LiberoConexionesSalida();
        Sistema::reemplazoFinDelPrograma({});
        Consolidador::DirectorioTemporaria.clear();
        DatosGenerales.EstructuraArticulos.clear();
        PerfilUsuario.clear();
        ControlDeClaves = false;
        EmpresaActual.clear();
        DirectorioEmpresaActual.clear();
        ConexionGestion.reset();
        ConexionGestionData.reset();
        Consolidador::ConexionTemporaria.reset();
        Consolidador::ConexionModelo.reset();
        qunsetenv("TMOX_REGISTRO");
        qunsetenv("XDG_RUNTIME_DIR");
    }

    // The company chosen and opened as the selection window leaves it, ANA logging in.
    void abroEmpresa(const QString &nombre, const BaseDePrueba &base)
    {
        EmpresaActual = nombre;
        DirectorioEmpresaActual = base.carpeta();
        entroComo(QStringLiteral("ANA"), QStringLiteral("4321"));
        Consolidador::AbroEmpresaElegida();
        ASSERT_TRUE(Encontrado) << nombre.toStdString();
        ASSERT_TRUE(ConexionGestion->State());
        // One level of six characters.
        DatosGenerales.EstructuraArticulos = QStringLiteral("16");
    }

    // Every article of a company by number, each column but the average costs as its value.
    static QList<QList<std::pair<QString, QVariant>>> articulos(clsConexion &cn)
    {
        QList<QList<std::pair<QString, QVariant>>> filas;
        Recordset rst = LecturaDe(cn, QStringLiteral("SELECT * FROM ARTICULO ORDER BY NUMERO"));
        for (; !rst.Eof(); rst.MoveNext()) {
            QList<std::pair<QString, QVariant>> campos;
            for (int i = 0; i < rst.FieldCount(); ++i)
                if (!ActualizacionArticulos::EsCostoPromedio(rst.FieldName(i)))
                    campos.append({rst.FieldName(i).toUpper(), rst.Fields(i)});
            filas.append(campos);
        }
        return filas;
    }

    QTemporaryDir estacion;
    QTemporaryDir intermedia;
    std::unique_ptr<BaseDePrueba> origen;
    std::unique_ptr<BaseDePrueba> destino;
    DialogosDePrueba dialogos;
    QList<int> finales;
};

TEST_P(DosEmpresasConsolidadas, LosArticulosDeUnaLleganALaOtraColumnaPorColumna)
{
    abroEmpresa(QStringLiteral("Origen"), *origen);
    // Texts with an apostrophe and a percent sign, decimals, a date and a null.
    for (const char *valores :
         {"'A1','D''Amico 10%','CJ','MK',12.5,'2026-03-31'", "'A2','Tornillo','UN','',0.125,NULL",
          "'B1','Tuerca','','MK',1000000.75,'2025-12-01'"})
        ASSERT_TRUE(ConexionGestion->Execute(
            QStringLiteral(
                "INSERT INTO ARTICULO (NUMERO,DESCRIP,PRESCOMPRA,MARCA,PRULTCPAML,FECPPBATCH) "
                "VALUES (") +
            QString::fromLatin1(valores) + QLatin1Char(')')))
            << ConexionGestion->ErrDescription().toStdString();
    ASSERT_TRUE(Consolidador::AbroBaseTemporariaEn(QStringLiteral("G"),
                                                   intermedia.path() + QLatin1Char('/')));
    dialogos.respondo(Dialogos::Respuesta::Aceptar);
    Consolidador::PasoExportacion exportacion(QStringLiteral("Generación de Artículos"));
    ASSERT_EQ(exportacion.Corro(Consolidador::GeneracionArticulos::Tablas(),
                                QStringLiteral("ARTICULO"),
                                Consolidador::GeneracionArticulos::Copias({}, {})),
              Consolidador::PasoExportacion::Fin::Terminado);
    const auto exportados = articulos(*ConexionGestion);
    ASSERT_EQ(exportados.size(), 3);
    Consolidador::LiberoConexionesSalida();

    abroEmpresa(QStringLiteral("Destino"), *destino);
    ASSERT_TRUE(Consolidador::AbroBaseTemporariaEn(QStringLiteral("A"),
                                                   intermedia.path() + QLatin1Char('/')));
    dialogos.olvido();
    dialogos.respondo(Dialogos::Respuesta::Si);
    dialogos.respondo(Dialogos::Respuesta::Aceptar);
    ActualizacionArticulos importacion;
    Consolidador::PasoImportacion paso(QStringLiteral("Actualización de Articulos"));
    EXPECT_EQ(paso.Corro(importacion.Paso()), Consolidador::PasoImportacion::Fin::Terminado);
    ASSERT_EQ(dialogos.textos().size(), 2);
    // The file names the company it came from.
    EXPECT_TRUE(dialogos.textos()[0].startsWith(QStringLiteral("Generado por Origen (")))
        << dialogos.textos()[0].toStdString();
    EXPECT_EQ(importacion.Altas(), 3);
    EXPECT_EQ(importacion.Modificados(), 0);

    const auto importados = articulos(*ConexionGestion);
    ASSERT_EQ(importados.size(), exportados.size());
    for (qsizetype f = 0; f < exportados.size(); ++f) {
        const auto &de = exportados[f];
        const auto &a = importados[f];
        ASSERT_EQ(a.size(), de.size());
        for (qsizetype c = 0; c < de.size(); ++c) {
            ASSERT_EQ(a[c].first, de[c].first);
            EXPECT_TRUE(ActualizacionArticulos::MismoValor(a[c].second, de[c].second))
                << de[0].second.toString().toStdString() << " " << de[c].first.toStdString() << ": "
                << de[c].second.toString().toStdString() << " llegó como "
                << a[c].second.toString().toStdString();
        }
    }
    EXPECT_TRUE(finales.isEmpty());
}

// The rows of a query, each its columns joined by "|", the columns named left out.
QStringList filasDe(clsConexion &cn, const QString &consulta, const QStringList &fuera)
{
    QStringList filas;
    Recordset rst = LecturaDe(cn, consulta);
    for (; !rst.Eof(); rst.MoveNext()) {
        QStringList campos;
        for (int i = 0; i < rst.FieldCount(); ++i)
            if (!fuera.contains(rst.FieldName(i).toUpper()))
                campos << rst.FieldName(i).toUpper() + QLatin1Char('=') +
                              (rst.Fields(i).isNull() ? QStringLiteral("-")
                                                      : rst.Fields(i).toString().trimmed());
        filas << campos.join(QLatin1Char('|'));
    }
    return filas;
}

TEST_P(DosEmpresasConsolidadas, LosMovimientosDeStockDeLaSucursalLleganALaCasaCentral)
{
    const auto codigos = [] {
        // A receipt that recomputes the average cost and a transfer.
        for (const char *fila :
             {"'SI121CP','Recepcion      CP    ESS'", "'SI121TR','Transferencia  VM    TNN'"})
            ASSERT_TRUE(ConexionGestion->Execute(
                QStringLiteral("INSERT INTO TABLAS (CLAVE,FUNCION) VALUES (") +
                QString::fromLatin1(fila) + QLatin1Char(')')));
    };
    abroEmpresa(QStringLiteral("Origen"), *origen);
    codigos();
    for (const char *sentencia :
         {"INSERT INTO ARTICULO (NUMERO,DESCRIP,INVENTARIO,NROSERIE,DESPACHO,PARTIDA) VALUES "
          "('A1','Tornillo','S','N','N','N'), ('S1','Motor','S','S','N','N')",
          "INSERT INTO ITCABEZA (FECEMISION,CODMOV,NROCOMP,LETRA,CLIENTE,COMENTARIO) VALUES "
          "('2026-12-01','CP','000100000001','R','','D''Amico 10%'), "
          "('2026-12-01','TR','000100000002','R','',NULL)",
          "INSERT INTO ITITEMS (FECEMISION,CODMOV,NROCOMP,LETRA,ITEM,REGISTRO,ARTICULO,ES,SIGNO,"
          "BULTOS,UNIDADES,CANTALLE00,PRECIOML,GRAVT1ML,NOGRAVT1ML) VALUES "
          "('2026-12-01','CP','000100000001','R','0001','01','A1','E',1,5,5,5,20,100,0), "
          "('2026-12-01','CP','000100000001','R','0002','01','S1','E',1,1,1,1,100,100,0), "
          "('2026-12-01','TR','000100000002','R','0001','01','A1','S',-1,2,2,2,0,0,0), "
          "('2026-12-01','TR','000100000002','R','0002','02','A1','E',1,2,2,2,0,0,0)",
          "INSERT INTO ITSERIE (FECEMISION,CODMOV,NROCOMP,LETRA,ITEM,NROSERIE,ARTICULO) VALUES "
          "('2026-12-01','CP','000100000001','R','0002','X-1','S1')",
          "INSERT INTO NROSERIE (ARTICULO,NUMERO,DEPOSITO) VALUES ('S1','X-1','01')"})
        ASSERT_TRUE(ConexionGestion->Execute(QString::fromLatin1(sentencia)))
            << sentencia << ": " << ConexionGestion->ErrDescription().toStdString();
    ASSERT_TRUE(Consolidador::AbroBaseTemporariaEn(QStringLiteral("G"),
                                                   intermedia.path() + QLatin1Char('/')));
    dialogos.respondo(Dialogos::Respuesta::Aceptar);
    Consolidador::PasoExportacion exportacion(QStringLiteral("Generación Movimientos de Stock"));
    Consolidador::GeneracionMovStock generacion;
    Consolidador::GeneracionMovStock::Seleccion s;
    s.tipoCasa = QStringLiteral("S");
    s.desde = s.hasta = QDate(2026, 12, 1);
    s.codigoDesde = QStringLiteral("CP");
    s.codigoHasta = QStringLiteral("TR");
    ASSERT_EQ(generacion.Corro(exportacion, s), Consolidador::PasoExportacion::Fin::Terminado);
    ASSERT_EQ(generacion.Copiados(), 2);
    // What the import sets or the export stamps is left out of the comparison.
    const QStringList cambiadas = {"FECTRANS", "ES",      "PUCML",   "PUCME",  "PPPML", "PPPME",
                                   "DESPACHO", "PARTIDA", "FECALTA", "FECMOD", "USRMOD"};
    const QString cabezas = QStringLiteral("SELECT * FROM ITCABEZA ORDER BY NROCOMP");
    const QString items = QStringLiteral("SELECT * FROM ITITEMS ORDER BY NROCOMP, ITEM");
    const QStringList cabezasEnviadas = filasDe(*ConexionGestion, cabezas, cambiadas);
    const QStringList itemsEnviados = filasDe(*ConexionGestion, items, cambiadas);
    EXPECT_EQ(filasDe(*ConexionGestion,
                      QStringLiteral("SELECT COUNT(*) AS N FROM ITITEMS WHERE FECTRANS IS NULL"),
                      {}),
              QStringList{QStringLiteral("N=0")});
    Consolidador::LiberoConexionesSalida();

    abroEmpresa(QStringLiteral("Destino"), *destino);
    codigos();
    ASSERT_TRUE(ConexionGestion->Execute(QStringLiteral(
        "INSERT INTO ARTICULO (NUMERO,DESCRIP,INVENTARIO,NROSERIE,DESPACHO,PARTIDA,PPPML) VALUES "
        "('A1','Tornillo','S','N','N','N',10), ('S1','Motor','S','S','N','N',0)")));
    ASSERT_TRUE(ConexionGestion->Execute(
        QStringLiteral("INSERT INTO STOCK (ARTICULO,DEPOSITO,DESPACHO,PARTIDA,UNIDADES,BULTOS) "
                       "VALUES ('A1','01','0','0',5,5)")));
    ASSERT_TRUE(Consolidador::AbroBaseTemporariaEn(QStringLiteral("A"),
                                                   intermedia.path() + QLatin1Char('/')));
    const auto importo = [this](Consolidador::ActualizacionMovStock &importacion) {
        dialogos.olvido();
        dialogos.respondo(Dialogos::Respuesta::Si);
        dialogos.respondo(Dialogos::Respuesta::Aceptar);
        Consolidador::PasoImportacion paso(QStringLiteral("Actualización de Movimientos de Stock"));
        EXPECT_EQ(paso.Corro(importacion.Paso()), Consolidador::PasoImportacion::Fin::Terminado);
    };
    Consolidador::ActualizacionMovStock importacion;
    importo(importacion);
    EXPECT_EQ(importacion.Altas(), 2);
    EXPECT_EQ(filasDe(*ConexionGestion, cabezas, cambiadas), cabezasEnviadas);
    EXPECT_EQ(filasDe(*ConexionGestion, items, cambiadas), itemsEnviados);
    EXPECT_EQ(filasDe(*ConexionGestion,
                      QStringLiteral("SELECT COUNT(*) AS N FROM ITCABEZA WHERE FECTRANS IS NULL"),
                      {}),
              QStringList{QStringLiteral("N=0")});
    // Stock per deposit: 5 + 5 - 2 in 01 and 2 in 02; the average cost (5 x 10 + 100) / 10.
    EXPECT_EQ(filasDe(*ConexionGestion,
                      QStringLiteral("SELECT ARTICULO, DEPOSITO, CAST(UNIDADES AS INTEGER) AS U "
                                     "FROM STOCK WHERE UNIDADES<>0 ORDER BY ARTICULO, DEPOSITO"),
                      {}),
              (QStringList{"ARTICULO=A1|DEPOSITO=01|U=8", "ARTICULO=A1|DEPOSITO=02|U=2",
                           "ARTICULO=S1|DEPOSITO=01|U=1"}));
    EXPECT_EQ(filasDe(*ConexionGestion,
                      QStringLiteral("SELECT CAST(ROUND(PPPML * 100) AS INTEGER) AS P FROM "
                                     "ARTICULO WHERE NUMERO='A1'"),
                      {}),
              QStringList{QStringLiteral("P=1500")});
    EXPECT_EQ(
        filasDe(*ConexionGestion, QStringLiteral("SELECT NROSERIE, ARTICULO FROM ITSERIE"), {}),
        QStringList{QStringLiteral("NROSERIE=X-1|ARTICULO=S1")});

    // A second import finds both there and changes nothing.
    Consolidador::ActualizacionMovStock otra;
    importo(otra);
    EXPECT_EQ(otra.Altas(), 0);
    EXPECT_EQ(filasDe(*ConexionGestion, items, cambiadas), itemsEnviados);
    EXPECT_EQ(filasDe(*ConexionGestion,
                      QStringLiteral("SELECT CAST(SUM(UNIDADES) AS INTEGER) AS U FROM STOCK WHERE "
                                     "ARTICULO='A1'"),
                      {}),
              QStringList{QStringLiteral("U=10")});
    EXPECT_TRUE(finales.isEmpty());
}

std::string NombreDePar(const testing::TestParamInfo<ParDeMotores> &info)
{
    const auto nombre = [&info](MotorDePrueba motor) {
        return NombreDeMotor(testing::TestParamInfo<MotorDePrueba>(motor, info.index));
    };
    return nombre(info.param.first) + "A" + nombre(info.param.second);
}

INSTANTIATE_TEST_SUITE_P(
    , DosEmpresasConsolidadas,
    testing::Values(ParDeMotores{MotorDePrueba::Sqlite, MotorDePrueba::Postgres},
                    ParDeMotores{MotorDePrueba::Postgres, MotorDePrueba::Sqlite},
                    ParDeMotores{MotorDePrueba::Sqlite, MotorDePrueba::Sqlite},
                    ParDeMotores{MotorDePrueba::Postgres, MotorDePrueba::Postgres}),
    NombreDePar);

} // namespace
