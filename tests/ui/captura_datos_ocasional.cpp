// Draws the occasional-party dialog of a customer as an Argentine and as a Paraguayan company
// see it, and saves both as PNG images: captura_datos_ocasional <folder>. Run it under a
// display (Xvfb) to look at the real drawing.

#include "BaseDePrueba.h"
#include "Conexiones.h"
#include "DatosGenerales.h"
#include "EmpresaDeCaptura.h"
#include "Esquema.h"
#include "FRMDatos99.h"
#include "RutinasGeneralesVentanas.h"
#include "VentanasDelSistema.h"

#include <QApplication>
#include <QDir>
#include <QTemporaryDir>

#include <cstdio>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    VentanasDelSistema::Instalo();
    if (argc < 2) {
        std::fprintf(stderr, "uso: captura_datos_ocasional <carpeta>\n");
        return 2;
    }
    QTemporaryDir puesto;
    qputenv("TMOX_REGISTRO", puesto.filePath(QStringLiteral("puesto.ini")).toLocal8Bit());
    RutinasGenerales::InstaloComportamientoVentanas();
    // A company with one province and one country for the delivery combos.
    BaseDePrueba base(MotorDePrueba::Sqlite);
    ConstantesInicio::CreoConexiones();
    clsConexion &cn = *ConexionGestion;
    base.configuro(cn);
    if (!cn.OpenDB() ||
        !Esquema::CreoTablasFaltantes(cn, {*Esquema::Busco(QStringLiteral("TABLAS"))}) ||
        !cn.Execute(QStringLiteral(
            "INSERT INTO TABLAS (CLAVE,FUNCION) VALUES ('SI03101','Buenos Aires')")) ||
        !cn.Execute(
            QStringLiteral("INSERT INTO TABLAS (CLAVE,FUNCION) VALUES ('SI281ARG','Argentina')")))
        return 1;
    int estado = 0;
    for (const char *pais : {"", "P"}) {
        DatosGenerales.PAIS = QString::fromLatin1(pais);
        RutinasSarvel::AjustoDatosGenerales(DatosGenerales);
        IntercambioOcasional = {};
        IntercambioOcasional.Codigo = QStringLiteral("99001");
        IntercambioOcasional.RazonSocial = QStringLiteral("Juan Pérez");
        IntercambioOcasional.Direccion = QStringLiteral("Mitre 1234");
        ContextoOcasional = QStringLiteral("CE");
        FRMDatos99 dialogo;
        dialogo.show();
        const QString archivo = QDir(QString::fromLocal8Bit(argv[1]))
                                    .filePath(QStringLiteral("datos99_%1.png")
                                                  .arg(*pais ? QStringLiteral("paraguay")
                                                             : QStringLiteral("argentina")));
        if (!GuardoCaptura(dialogo, archivo))
            estado = 1;
    }
    ConstantesInicio::CierroConexiones();
    return estado;
}
