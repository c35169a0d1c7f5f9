#pragma once

#include "ConsultaGeneral.h"
#include "RutinasGrilla.h"

#include <QDialog>

class BrowseGrid;
class QPushButton;
class QStatusBar;

// "Consulta General": the lookup that entry fields open on a right click or a lookup key. The
// kind comes in CodigoConsulta ("ACPVGXFMK"), its modifier in SubtipoConsulta, what the kind
// needs in the parameters, an initial action ("FN", "FD", "BN", "BD") in AccionConsulta; the
// chosen row goes back in CodigoConsulta and the parameters (ConsultaGeneral::DejoRespuesta),
// an empty CodigoConsulta meaning nothing was chosen. The rows are a browse grid's, sorted,
// filtered and searched with the grid toolkit.
class FRMConsulta final : public QDialog
{
    Q_OBJECT
public:
    explicit FRMConsulta(QWidget *padre = nullptr);
    ~FRMConsulta() override;

    BrowseGrid *Tabla() const { return m_tabla; }
    ConsultaGeneral::Tipo TipoConsulta() const { return m_tipo; }
    const QString &NombreDiseno() const { return m_nombre; }

protected:
    void showEvent(QShowEvent *evento) override;
    void done(int resultado) override;
    bool eventFilter(QObject *objeto, QEvent *evento) override;

private:
    void Elijo();
    void AccionInicial();

    ConsultaGeneral::Tipo m_tipo;
    QString m_nombre;
    EstadoGrilla m_estado;
    BrowseGrid *m_tabla;
    QPushButton *CMDCancelar;
    QStatusBar *StatusBar1;
    bool m_activada = false;
};
