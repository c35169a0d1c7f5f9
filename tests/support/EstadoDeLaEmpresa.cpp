// The open company's shared values, kept from case to case (EstadoDeCadaCaso.h) in every test
// program that links the common routines: its general data and the companions its loader fills,
// its name and folder, the user, the code levels, the tax rates met, and what the invoicing and
// purchasing windows hand each other (the payment lines, the items, the comment and item texts).
// A company test's folder is the open company's (EmpresaDePrueba::AgregoApertura): the files a
// window reads or makes there (the users file) are the test's, never the current folder's.

#include "CobrosFacturacion.h"
#include "DatosGenerales.h"
#include "EmpresaActual.h"
#include "EmpresaDePrueba.h"
#include "EncriptaBarras.h"
#include "EstadoDeCadaCaso.h"
#include "ModificacionesTextos.h"
#include "PerfilUsuario.h"
#include "RutinasDorselAlicuotasVigentes.h"
#include "RutinasDorselNumeracion.h"
#include "RutinasDorselStock.h"
#include "RutinasGeneralesNumeros.h"
#include "TablaEventos.h"
#include "TextoComentario.h"

namespace {

using EstadoDeCadaCaso::Agrego;
using EstadoDeCadaCaso::DeValor;

[[maybe_unused]] const bool kEmpresa = [] {
    Agrego(DeValor(DatosGenerales));
    for (QString *texto :
         {&RutaImagenes, &EtiquetaJurisdiccion, &EtiquetaIdTributaria, &EtiquetaIngresosBrutos,
          &PerfilUsuario, &EmpresaActual, &DirectorioEmpresaActual,
          &EncriptaBarras::FuenteBarrasActual, &SeparadorLista, &LetraRemito, &LetraEmpresa})
        Agrego(DeValor(*texto));
    Agrego(DeValor(MostrarTiempoGrillas));
    Agrego(DeValor(VersionExcel));
    Agrego(DeValor(VersionWord));
    Agrego(DeValor(CantidadNiveles));
    Agrego(DeValor(DigitosNivel));
    Agrego(DeValor(LongitudNiveles));
    Agrego(DeValor(NombreNivel));
    Agrego(DeValor(ConstantesInicio::TablaEventos));
    Agrego(DeValor(AlicuotasVigentes));
    Agrego(DeValor(TextoComentario));
    Agrego(DeValor(MatrizCobros));
    Agrego(DeValor(RenglonCobro));
    Agrego(DeValor(ItemsComprobante));
    Agrego(DeValor(LineasTexto));
    Agrego(DeValor(TextosItems));
    EmpresaDePrueba::AgregoApertura(
        [](const BaseDePrueba &base) { DirectorioEmpresaActual = base.carpeta(); });
    return true;
}();

} // namespace
