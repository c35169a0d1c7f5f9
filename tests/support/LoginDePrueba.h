#pragma once

#include "ComboMultiColumna.h"
#include "FRMLogin.h"
#include "VentanasDePrueba.h"

#include <QLineEdit>
#include <QPushButton>

#include <gtest/gtest.h>

// Answers the next login window: chooses the user and accepts with the password.
inline void entroComo(const QString &usuario, const QString &clave)
{
    alMostrarse<FRMLogin>([usuario, clave](FRMLogin *login) {
        ComboMultiColumna *combo = login->COMUsuario();
        int fila = -1;
        for (int i = 0; i < combo->ListCount() && fila < 0; ++i)
            if (combo->Columna(i, 0).trimmed() == usuario)
                fila = i;
        ASSERT_GE(fila, 0) << usuario.toStdString();
        combo->setCurrentIndex(fila);
        login->TXTPassword1()->setText(clave);
        login->CMDAceptar2()->click();
    });
}
