// Draws the customer window over a small SQLite company, on its first, third and fourth tabs
// and with the bonus dialog of installation "KURV", and saves them as PNG images:
// captura_clientes <folder>. Run it under a display (Xvfb) to look at the real drawing.

#include "Conexiones.h"
#include "ConstantesInicio.h"
#include "DatosGenerales.h"
#include "DialogosDePrueba.h"
#include "EmpresaDeCaptura.h"
#include "FRMClientes.h"
#include "MODBonificacionesKurvel.h"
#include "VentanasConfiguracion.h"
#include "VentanasDelSistema.h"

#include <QApplication>
#include <QTabWidget>
#include <QTemporaryDir>

#include <cstdio>

// The exit status is the whole result for a calling script: 2 without a folder, 1 when the company
// does not open or an image is not saved, 0 when all four images are written. A failed image does
// not end the run, so the others are still tried.
int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    VentanasDelSistema::Instalo();
    if (argc < 2) {
        std::fprintf(stderr, "uso: captura_clientes <carpeta>\n");
        return 2;
    }
    // The slash is added here because the file names below are appended directly. A folder already
    // ending in a slash only gets a doubled one, which the file system accepts.
    const QString carpeta = QString::fromLocal8Bit(argv[1]) + QLatin1Char('/');
    // Deletes its folder when main returns, which is after the connections to the company inside
    // it have been closed.
    QTemporaryDir empresa;
    VentanasConfiguracion::Registro();
    if (!AbroEmpresaDeCaptura(empresa))
        return 1;
    DatosGenerales.DecimalImporte = 2;
    DatosGenerales.FormatoImportes = QStringLiteral("##########,##0.00");
    DatosGenerales.NMOD = QStringLiteral("KURV");
    // The connection holds an NMOD of its own, so both have to change together.
    ConexionGestion->NMOD = DatosGenerales.NMOD;
    EtiquetaIdTributaria = QStringLiteral("C.U.I.T.");
    DialogosDePrueba dialogos;

    const char *const filas[] = {
        "INSERT INTO TABLAS (CLAVE,FUNCION) VALUES ('SI03101','Buenos Aires')",
        "INSERT INTO TABLAS (CLAVE,FUNCION) VALUES ('SI03102','Córdoba')",
        "INSERT INTO TABLAS (CLAVE,FUNCION) VALUES ('SI281200','Argentina')",
        "INSERT INTO TABLAS (CLAVE,FUNCION) VALUES ('SI021CRI','Resp. Inscripto')",
        "INSERT INTO TABLAS (CLAVE,FUNCION) VALUES ('SI21180','C.U.I.T.')",
        "INSERT INTO TABLAS (CLAVE,FUNCION) VALUES ('SI511C01','Aniversario         F')",
        "INSERT INTO TABLAS (CLAVE,FUNCION) VALUES ('SI511C02','Empleados           N0500')",
        "INSERT INTO TABLAS (CLAVE,FUNCION) VALUES ('SI511C03','Rubro               A20')",
        "INSERT INTO VENDEDOR (NUMERO,APEYNOM) VALUES ('001','Ana Gómez')",
        "INSERT INTO VENDEDOR (NUMERO,APEYNOM) VALUES ('002','Luis Pérez')",
        "INSERT INTO CLIENTES (NUMERO,RAZONSOC,DIRECCION,LOCALIDAD,CODPOSTAL,PROVINCIA,CODPAIS,"
        "PAIS,IMPUESTO,CUIT,EMAIL,CATEGORIA,IMPCREDITO,AUXILIAR1,AUXILIAR2,AUXILIAR3,NUMCTACTE) "
        "VALUES ('0000001','Ferretería del Sur S.A.','Mitre 1234','Lanús','1824','01','200',"
        "'Argentina','RI','30-71234567-1','ventas@sur.com.ar','D',150000,'05032019','42',"
        "'Ferretería','0000001')",
        "UPDATE CLIENTES SET CODIGOCUIT='80',COPIASFACT='2',COPIASREM='1',CONSTANCIA='1',"
        "CALCPIBPR='1' WHERE NUMERO='0000001'",
        "INSERT INTO CLTESPERCEP (CLIENTE,JURISDICCION,ALICUOTALOCAL,ALICUOTAMULTI,COEFICIENTE,"
        "SITUACION) VALUES ('0000001','01',3,3,100,'1')",
        "INSERT INTO CLTEVEND (CLIENTE,VENDEDOR) VALUES ('0000001','002')",
        "INSERT INTO EMAILSCLTE (CLIENTE,TIPO,EMAIL) VALUES ('0000001','CO','pagos@sur.com.ar')",
    };
    // The rows hold accented letters, so they are read as UTF-8. Order matters: the UPDATE
    // completes the customer that an earlier INSERT creates.
    for (const char *f : filas)
        ConexionGestion->Execute(QString::fromUtf8(f));

    int estado = 0;
    {
        // The block destroys the customer window before the bonus dialog is built and before the
        // connections are closed.
        FRMClientes ventana;
        ventana.resize(1000, 640);
        ventana.show();
        ventana.Continuo();
        ventana.ProcesoOpcion(QStringLiteral("M"));
        // Found by object name: renaming TabDatos in the form would give a null pointer here.
        auto *pestanias = ventana.findChild<QTabWidget *>(QStringLiteral("TabDatos"));
        // QTabWidget counts pages from 0, so index 1 is the second page. Each index is repeated in
        // the name of its image, and the two must be kept in step.
        for (const auto &[pestana, archivo] : {std::pair{1, "FRMClientes-Propiedades1.png"},
                                               std::pair{3, "FRMClientes-Propiedades3.png"},
                                               std::pair{4, "FRMClientes-Propiedades4.png"}}) {
            pestanias->setCurrentIndex(pestana);
            if (!GuardoCaptura(ventana, carpeta + QString::fromLatin1(archivo)))
                estado = 1;
        }
    }
    // The dialog receives no arguments, so these six shared values are set before it is
    // constructed.
    BonificacionesKurvel = {10, 5, 0, 2.5, 0, 0};
    MODBonificacionesKurvel bonificaciones;
    bonificaciones.show();
    if (!GuardoCaptura(bonificaciones, carpeta + QStringLiteral("MODBonificacionesKurvel.png")))
        estado = 1;
    ConstantesInicio::CierroConexiones();
    return estado;
}
