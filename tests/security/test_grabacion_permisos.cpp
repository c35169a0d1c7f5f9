// Accepting the user maintenance, on SQLite and on PostgreSQL: the users file and the lock and
// restriction rows of the users deleted or changed, written together or not at all.

#include "ArchivoUsuarios.h"
#include "ConexionQueFalla.h"
#include "Conexiones.h"
#include "EmpresaDePrueba.h"
#include "GrabacionPermisos.h"
#include "Recordset.h"
#include "TablasFilas.h"

#include <QDir>

#include <gtest/gtest.h>

namespace {

using MantenimientoUsuarios::EstadoUsuarios;

class GrabacionPermisos : public EmpresaDePrueba
{
protected:
    void SetUp() override
    {
        EmpresaDePrueba::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        carpeta = base->carpeta();
        tabla.CargaOpciones({});
        QList<ArchivoUsuarios::Usuario> usuarios;
        for (const char *n : {"VENTA", "VENTAS", "JEFE"}) {
            ArchivoUsuarios::Usuario u;
            u.Nombre = QString::fromLatin1(n);
            u.NombreCompleto = u.Nombre.toLower();
            usuarios << u;
        }
        ASSERT_TRUE(ArchivoUsuarios::GraboArchivo(carpeta, {}, usuarios, QStringLiteral("U")));
        for (const char *clave : {"SI051VENTA   AR", "SI051VENTAS  AR", "SI051VENTA   CL"})
            fila(QString::fromLatin1(clave), QStringLiteral("NS"));
        for (const char *clave : {"SI631VENTA   D01", "SI631VENTA   C05", "SI631VENTAS  D01",
                                  "SI631VENTAS  S0001", "SI631JEFE    D02"})
            fila(QString::fromLatin1(clave), {});
        ASSERT_TRUE(ArchivoUsuarios::Leo(carpeta, estado.cabecera, usuarios, QStringLiteral("U")));
        for (const ArchivoUsuarios::Usuario &u : std::as_const(usuarios)) {
            std::array<QString, kEntradasBloqueo> bloqueos;
            for (int e = 0; e < kEntradasBloqueo; ++e)
                bloqueos[e] = RutinasPemrin::LeoFuncionTablas(QStringLiteral("SI051") +
                                                              u.Nombre.leftJustified(8) +
                                                              tabla.Entradas()[e].forma)
                                  .trimmed();
            estado.Agrego(u, bloqueos, MantenimientoUsuarios::CargoCodigosUsuarios(u.Nombre));
        }
        antes = filas();
        archivo = ArchivoUsuarios::LeoContenido(carpeta);
    }

    void fila(const QString &clave, const QString &funcion)
    {
        ASSERT_TRUE(ConexionGestion->Execute(
            QStringLiteral("INSERT INTO TABLAS (CLAVE,FUNCION) VALUES (?,?)"), {clave, funcion}));
    }
    // Every lock and restriction row, key and FUNCION.
    QStringList filas()
    {
        QStringList lista;
        for (const char *prefijo : {"SI051", "SI631"}) {
            Recordset rst =
                filasTablas(QString::fromLatin1(prefijo), QStringLiteral("CLAVE, FUNCION"));
            for (; !rst.Eof(); rst.MoveNext())
                lista << rst.Texto(QStringLiteral("CLAVE")) + u'=' +
                             rst.Texto(QStringLiteral("FUNCION")).trimmed();
        }
        return lista;
    }
    QStringList nombresEnArchivo()
    {
        ArchivoUsuarios::Cabecera c;
        QList<ArchivoUsuarios::Usuario> usuarios;
        EXPECT_TRUE(ArchivoUsuarios::Leo(carpeta, c, usuarios, QStringLiteral("U")));
        QStringList nombres;
        for (const ArchivoUsuarios::Usuario &u : std::as_const(usuarios))
            nombres << u.Nombre;
        return nombres;
    }
    void eliminoVenta()
    {
        estado.eliminados << QStringLiteral("VENTA");
        estado.Quito(estado.Indice(QStringLiteral("VENTA")));
        estado.cambiado = true;
    }

    QString carpeta;
    TablaBloqueos tabla;
    EstadoUsuarios estado;
    QStringList antes;
    ArchivoUsuarios::Contenido archivo;
};

TEST_P(GrabacionPermisos, EliminarAVentaDejaLasFilasDeVentas)
{
    eliminoVenta();
    ASSERT_TRUE(MantenimientoUsuarios::GrabaPermisos(carpeta, estado, tabla, QStringLiteral("U")));
    EXPECT_EQ(
        filas(),
        (QStringList{QStringLiteral("SI051VENTAS  AR=NS"), QStringLiteral("SI631JEFE    D02="),
                     QStringLiteral("SI631VENTAS  D01="), QStringLiteral("SI631VENTAS  S0001=")}));
    EXPECT_EQ(nombresEnArchivo(), (QStringList{QStringLiteral("VENTAS"), QStringLiteral("JEFE")}));
    EXPECT_TRUE(estado.eliminados.isEmpty());
    EXPECT_FALSE(estado.cambiado);
}

// A changed user's rows are rewritten from memory: no "S" in a lock string and no code leaves
// no row; new codes and locks are written exactly.
TEST_P(GrabacionPermisos, UnUsuarioCambiadoQuedaConLasFilasQueTieneEnMemoria)
{
    const qsizetype ventas = estado.Indice(QStringLiteral("VENTAS"));
    estado.bloqueos[ventas][0] = QStringLiteral("NNNN");
    estado.codigos[ventas] = {};
    estado.MarcoCambiado(ventas);
    const qsizetype jefe = estado.Indice(QStringLiteral("JEFE"));
    estado.bloqueos[jefe][tabla.IndiceDe(QStringLiteral("FC"))] = QStringLiteral("NNS");
    estado.codigos[jefe] = {QStringLiteral("05AB"), QStringLiteral("00010002"), QString()};
    estado.MarcoCambiado(jefe);
    ASSERT_TRUE(MantenimientoUsuarios::GrabaPermisos(carpeta, estado, tabla, QStringLiteral("U")));
    EXPECT_EQ(
        filas(),
        (QStringList{QStringLiteral("SI051JEFE    FC=NNS"), QStringLiteral("SI051VENTA   AR=NS"),
                     QStringLiteral("SI051VENTA   CL=NS"), QStringLiteral("SI631JEFE    C05="),
                     QStringLiteral("SI631JEFE    CAB="), QStringLiteral("SI631JEFE    S0001="),
                     QStringLiteral("SI631JEFE    S0002="), QStringLiteral("SI631VENTA   C05="),
                     QStringLiteral("SI631VENTA   D01=")}));
    EXPECT_EQ(RutinasPemrin::LeoFuncionTablas(QStringLiteral("SI051JEFE    FC")).size(), 100);
    EXPECT_EQ(MantenimientoUsuarios::CargoCodigosUsuarios(QStringLiteral("JEFE")),
              (MantenimientoUsuarios::CodigosRestringidos{QStringLiteral("05AB"),
                                                          QStringLiteral("00010002"), QString()}));
}

TEST_P(GrabacionPermisos, SinCambiosLasFilasQuedanYElArchivoSeReescribe)
{
    estado.usuarios[2].NombreCompleto = QStringLiteral("Jefe de Compras");
    ASSERT_TRUE(MantenimientoUsuarios::GrabaPermisos(carpeta, estado, tabla, QStringLiteral("U")));
    EXPECT_EQ(filas(), antes);
    EXPECT_NE(ArchivoUsuarios::LeoContenido(carpeta), archivo);
}

// The third statement (a restriction delete of VENTA, after its locks and voucher codes) is
// refused: the rows already deleted come back and the file is not written.
TEST_P(GrabacionPermisos, UnaSentenciaRechazadaDejaArchivoYFilasComoEstaban)
{
    eliminoVenta();
    {
        ConexionQueFalla falla(*ConexionGestion, 3);
        EXPECT_FALSE(
            MantenimientoUsuarios::GrabaPermisos(carpeta, estado, tabla, QStringLiteral("U")));
        ASSERT_TRUE(falla.fallo());
    }
    EXPECT_EQ(filas(), antes);
    EXPECT_EQ(ArchivoUsuarios::LeoContenido(carpeta), archivo);
    EXPECT_EQ(estado.eliminados, QStringList{QStringLiteral("VENTA")}) << "the window keeps them";
    EXPECT_TRUE(estado.cambiado);
    EXPECT_FALSE(dialogos.mostrados().isEmpty());
}

// The file as the window last saw it: one another workstation wrote since refuses the save,
// nothing written; the same file as seen saves.
TEST_P(GrabacionPermisos, UnArchivoQueOtroPuestoGraboDespuesDeVerloNoSePisa)
{
    eliminoVenta();
    QList<ArchivoUsuarios::Usuario> suyos;
    ArchivoUsuarios::Cabecera cabecera;
    ASSERT_TRUE(ArchivoUsuarios::Leo(carpeta, cabecera, suyos, QStringLiteral("U")));
    suyos[2].NombreCompleto = QStringLiteral("Jefe de otro puesto");
    ASSERT_TRUE(ArchivoUsuarios::GraboArchivo(carpeta, cabecera, suyos, QStringLiteral("U")));
    const ArchivoUsuarios::Contenido suyo = ArchivoUsuarios::LeoContenido(carpeta);
    dialogos.olvido();
    EXPECT_FALSE(MantenimientoUsuarios::GrabaPermisos(carpeta, estado, tabla, QStringLiteral("U"),
                                                      &archivo));
    EXPECT_EQ(filas(), antes);
    EXPECT_EQ(ArchivoUsuarios::LeoContenido(carpeta), suyo);
    EXPECT_EQ(estado.eliminados, QStringList{QStringLiteral("VENTA")});
    ASSERT_EQ(dialogos.mostrados().size(), 1);
    EXPECT_EQ(dialogos.mostrados()[0].texto,
              QStringLiteral("Otro puesto modificó el archivo de usuarios mientras lo editaba: no "
                             "se grabó nada."));

    ASSERT_TRUE(
        MantenimientoUsuarios::GrabaPermisos(carpeta, estado, tabla, QStringLiteral("U"), &suyo));
    EXPECT_EQ(nombresEnArchivo(), (QStringList{QStringLiteral("VENTAS"), QStringLiteral("JEFE")}));
}

TEST_P(GrabacionPermisos, UnArchivoQueNoSePuedeGrabarDevuelveLasFilas)
{
    eliminoVenta();
    // The companion cannot be put in place: a folder stands where it goes.
    ASSERT_TRUE(QFile::remove(ArchivoUsuarios::RutaClaves(carpeta)));
    ASSERT_TRUE(QDir().mkdir(ArchivoUsuarios::RutaClaves(carpeta)));
    dialogos.olvido();
    EXPECT_FALSE(MantenimientoUsuarios::GrabaPermisos(carpeta, estado, tabla, QStringLiteral("U")));
    EXPECT_EQ(filas(), antes);
    EXPECT_EQ(ArchivoUsuarios::LeoContenido(carpeta).datos, archivo.datos);
    ASSERT_FALSE(dialogos.mostrados().isEmpty());
    EXPECT_TRUE(dialogos.mostrados().last().texto.startsWith(
        QStringLiteral("No se ha podido grabar el archivo de usuarios")));
}

TMOX_MOTORES_DE_PRUEBA(GrabacionPermisos);

} // namespace
