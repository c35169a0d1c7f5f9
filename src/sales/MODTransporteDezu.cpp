/*
 * The dialog builds four text boxes, fills them from the first four entries of
 * RutinasGenerales::ParametrosTexto and copies them back to the same entries on Acepto. Whoever
 * opens it must set those entries before constructing it and read them after it is accepted.
 */
#include "MODTransporteDezu.h"

#include "Botonera.h"
#include "NumerosYParametros.h"
#include "RutinasGeneralesFormularios.h"
#include "TablaDeCampos.h"

#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// The position links a name here to its label in the constructor and to its parameter text, so the
// three orders must change together, along with kDatos.
const char *const kNombres[MODTransporteDezu::kDatos] = {"TXTNombre", "TXTDocumento", "TXTChasis",
                                                         "TXTAcoplado"};

} // namespace

MODTransporteDezu::MODTransporteDezu(QWidget *padre) : QDialog(padre)
{
    setObjectName(QStringLiteral("MODTransporteDezu"));
    setWindowTitle(QStringLiteral("Datos del Transporte"));
    setModal(true);
    const char *const etiquetas[kDatos] = {"&Nombre", "&Documento", "&Chasis", "&Acoplado"};
    std::vector<Campos::Campo> campos;
    for (int i = 0; i < kDatos; ++i)
        campos.push_back({.nombre = QLatin1String(kNombres[i]),
                          .etiqueta = QString::fromUtf8(etiquetas[i]),
                          .largo = 40});
    m_campos = std::make_unique<Campos::Tabla>(this, std::move(campos));
    auto *todo = new QVBoxLayout(this);
    todo->addLayout(m_campos->Disposicion());
    QPushButton *aceptar = BotonAceptar(*todo);
    connect(aceptar, &QPushButton::clicked, this, &MODTransporteDezu::Acepto);
    RutinasGenerales::InicializoFormulario(this);
    // Filled after InicializoFormulario, which formats the fields anew.
    for (int i = 0; i < kDatos; ++i)
        m_campos->setValor(QLatin1String(kNombres[i]),
                           RutinasGenerales::ParametrosTexto[std::size_t(i)]);
}

// Defined here because the header only forward-declares Campos::Tabla.
MODTransporteDezu::~MODTransporteDezu() = default;

void MODTransporteDezu::Acepto()
{
    for (int i = 0; i < kDatos; ++i)
        RutinasGenerales::ParametrosTexto[std::size_t(i)] =
            m_campos->Control<QLineEdit>(QLatin1String(kNombres[i]))->text();
    accept();
}
