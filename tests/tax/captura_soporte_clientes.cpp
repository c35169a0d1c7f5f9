// Draws the customer-side tax files window (the IVA sales type, and Chaco's perceptions) and its
// branch picker with three branches over a small SQLite company and saves them as PNG images:
// captura_soporte_clientes <folder>. Run it under a display (Xvfb) to look at the real drawing.

#include "ComboMultiColumna.h"
#include "ConstantesInicio.h"
#include "DialogosDePrueba.h"
#include "EmpresaDeCaptura.h"
#include "FRMSMSucursal.h"
#include "FRMSoporteMagneticoClt.h"
#include "TablaDeCampos.h"
#include "VentanasDelSistema.h"

#include <QApplication>
#include <QTemporaryDir>

#include <cstdio>
#include <utility>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    VentanasDelSistema::Instalo();
    if (argc < 2) {
        std::fprintf(stderr, "uso: captura_soporte_clientes <carpeta>\n");
        return 2;
    }
    const QString carpeta = QString::fromLocal8Bit(argv[1]) + QLatin1Char('/');
    QTemporaryDir empresa;
    if (!AbroEmpresaDeCaptura(empresa))
        return 1;
    DialogosDePrueba dialogos;
    int estado = 0;
    {
        FRMSoporteMagneticoClt ventana;
        ventana.show();
        if (!GuardoCaptura(ventana, carpeta + QStringLiteral("FRMSoporteMagneticoClt_A.png")))
            estado = 1;
        ventana.Campos()
            .Control<ComboMultiColumna>(QStringLiteral("COMTipo"))
            ->setValor(QStringLiteral("P"));
        ventana.CambioTipo();
        ventana.Campos()
            .Control<ComboMultiColumna>(QStringLiteral("COMProvincia"))
            ->setValor(QStringLiteral("CH"));
        ventana.CambioJurisdiccion();
        if (!GuardoCaptura(ventana, carpeta + QStringLiteral("FRMSoporteMagneticoClt_P.png")))
            estado = 1;
    }
    // The branches the picker offers, every one chosen.
    for (const auto &[codigo, nombre] :
         {std::pair{"0001", "Casa Central"}, std::pair{"0002", "Sucursal Rosario"},
          std::pair{"0003", "Sucursal Cordoba"}})
        ConexionGestion->Execute(
            QStringLiteral("INSERT INTO TABLAS (CLAVE,FUNCION) VALUES (?,?)"),
            QVariantList{QString(QStringLiteral("SI261") + QLatin1String(codigo)),
                         QString::fromLatin1(nombre)});
    {
        FRMSMSucursal ventana;
        ventana.show();
        if (!GuardoCaptura(ventana, carpeta + QStringLiteral("FRMSMSucursal.png")))
            estado = 1;
    }
    ConstantesInicio::CierroConexiones();
    return estado;
}
