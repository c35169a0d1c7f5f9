#pragma once

#include "ModeloFormato.h"

#include <QDialog>

#include <memory>

namespace Campos {
class Tabla;
}

// "Letra": the print codes sent when one line of a format starts and when it ends, edited on
// the designer's line-font table. Accepted, the entry holds the codes chosen.
class FRMFormatoLetra final : public QDialog
{
    Q_OBJECT

public:
    FRMFormatoLetra(QList<DisenoFormato::LetraFormato> &letras, int indice,
                    QWidget *padre = nullptr);
    ~FRMFormatoLetra() override;

    Campos::Tabla &CamposLetra() const { return *m_campos; }

    // The font dialog for group 0 (start) or 1 (end); its choice goes into the text box as the
    // name, " SIZE:" and the size.
    void Examino(int grupo);
    void Aceptar();

private:
    void segunOpcion(int grupo);

    QList<DisenoFormato::LetraFormato> &m_letras;
    int m_indice;
    std::unique_ptr<Campos::Tabla> m_campos;
};
