#pragma once

#include "VentanaCorrida.h"

#include <array>

class ComboMultiColumna;
class EditFecha;
class ListaOpciones;
class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;

// "Alta Automática de Requerimientos": by stock control (an article range, the stock condition
// and the dates up to which orders count) or from a file, the listing of the figures and the
// writing of the requisitions of a department and sector; "&Aceptar" runs
// AltaRequerimientos::Proceso, "&Cancelar" during the run asks it to stop.
class FRMAltaReq final : public VentanaCorrida
{
    Q_OBJECT
public:
    explicit FRMAltaReq(QWidget *padre = nullptr);

    void Acepto();

private:
    void habilitoProceso();
    bool fechaValida(EditFecha &fecha);

    ListaOpciones *OPTProceso;
    ListaOpciones *OPTCondicion;
    std::array<QLineEdit *, 2> TXTCampo{};
    QGroupBox *m_marcoArticulos;
    QGroupBox *m_marcoArchivo;
    QGroupBox *m_marcoFechas;
    QGroupBox *m_marcoVencimiento;
    QLineEdit *TXTArchivo;
    QPushButton *CMDExaminar;
    QCheckBox *CHKListar;
    QCheckBox *CHKGenerar;
    EditFecha *TXTFechaVencimiento;
    ComboMultiColumna *COMDepartamento;
    ComboMultiColumna *COMSector;
    EditFecha *TXTFechaComp;
    EditFecha *TXTFechaPend;
    QLabel *m_avance; // the article under way during a run
};
